#include "platform/desktop/system_links.h"

#include "platform/desktop/sdl.h"

namespace zandrel {

bool SystemLinks::accepts(std::string_view address) {
    return address.starts_with("https://") || address.starts_with("http://") ||
           address.starts_with("mailto:");
}

void SystemLinks::open(const std::string& address) {
    // SDL passes the address as one argument, without a shell, and does not wait for the browser.
    if (accepts(address)) SDL_OpenURL(address.c_str());
}

}  // namespace zandrel
