// Small things done to elements that a view may or may not have: each does nothing with null.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/timeline/clip.h"

namespace zandrel {

std::string numbered(std::string_view prefix, int number);  // "q3"

// A child of the clip or, failing that, an element of the view, by dotted path. A lock's badge rides on
// the clip of its lock.
Element* findBeside(const Clip& clip, const Clip& view, std::string_view path);
Clip* clipBeside(const Clip& clip, const Clip& view, std::string_view path);

void setVisible(Element* element, bool visible);
void setText(TextField* field, std::string text);
void showFrame(Clip* clip, int frame);  // `lastFrame` too
void showFace(Clip* clip, std::string_view language);
void makeInert(Clip* clip);

// A clip has one such action at a time.
void bindButton(Clip* clip, Pointer kind, std::function<void()> action);
void unbindButton(Clip* clip);

}  // namespace zandrel
