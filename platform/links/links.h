// Hands a web address or a mail link to the system.
#pragma once

#include <string>

namespace zandrel {

class Links {
public:
    virtual ~Links() = default;
    virtual void open(const std::string& address) = 0;
};

}  // namespace zandrel
