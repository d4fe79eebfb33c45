// Every link that leaves the app, and the contact panel that offers four of them.
#pragma once

#include <string>

#include "shell/configuration.h"
#include "shell/shell_view.h"

namespace zandrel {

class OutwardLinks {
public:
    OutwardLinks(Links& links, ShellView& view, const Configuration& configuration)
        : links_(links), view_(view), configuration_(configuration) {}

    // Binds the rate, contact and more-games buttons, which both screens and the settings have.
    void bindButtonsOf(const Clip& holder);

    void app_rateustbtn_fun() { follow(configuration_.storePage); }       // the app's store page
    void app_moregamebtn_fun() { follow(configuration_.app_devidpage); }  // the developer page
    // A promoted product, counted from 0; past the last, the developer page.
    void Gameapp_moregamebtn_fun(int product);
    // A level's walkthrough video, without a click.
    void WalkThroughfun(int level);

private:
    void follow(const std::string& address);
    void app_contacustbtn_fun();  // opens the contact panel
    std::string feedbackMail() const;

    Links& links_;
    ShellView& view_;
    const Configuration& configuration_;
};

}  // namespace zandrel
