/*
 * Turns taps into addresses taken from the configuration and hands them to the system's link
 * opener. Most links pass through follow(), which adds the click; the walkthrough goes to the
 * opener directly. The contact panel is bound afresh whenever it opens.
 */
#include "shell/outward_links.h"

namespace zandrel {

void OutwardLinks::bindButtonsOf(const Clip& holder) {
    ShellView::bind(holder.child("rateusbtn"), [this] { app_rateustbtn_fun(); });
    ShellView::bind(holder.child("moregamebtn"), [this] { app_moregamebtn_fun(); });
    view_.bindWithClick(holder.child("contacustbtn"), [this] { app_contacustbtn_fun(); });
}

void OutwardLinks::Gameapp_moregamebtn_fun(int product) {
    const auto& products = configuration_.VESKpromogamelistArr;
    // A negative product becomes a huge unsigned index, so one comparison covers both ends. With 3
    // products, 2 gives the last and 3 the developer page.
    const auto index = static_cast<std::size_t>(product);
    follow(index < products.size() ? products[index] : configuration_.app_devidpage);
}

void OutwardLinks::WalkThroughfun(int level) {
    const auto& videos = configuration_.app_game_walkarr;
    const auto video = videos.find(level);
    // A level without a video of its own gets the base address with its number appended, such as
    // 12.
    links_.open(video != videos.end() ? video->second
                                      : configuration_.walkthroughBase + std::to_string(level));
}

void OutwardLinks::follow(const std::string& address) {
    view_.withClick([&] { links_.open(address); });
}

void OutwardLinks::app_contacustbtn_fun() {
    Clip& panel = view_.open("contactuspageMc");
    view_.bindClose(panel);
    const auto offer = [&](std::string_view button, const std::string& address) {
        // The address is captured by value: the tap comes long after this call, when the temporary
        // string from feedbackMail() is gone.
        ShellView::bind(panel.child(button), [this, address] { follow(address); });
    };
    offer("mail_btn", feedbackMail());
    offer("twitter_btn", configuration_.app_contacttwitterpage);
    offer("fb_btn", configuration_.app_contactfbpage);
    offer("inst_btn", configuration_.app_contactinstagrampage);
}

// Nothing is escaped here: what a machine's opener cannot take is its front end's concern.
std::string OutwardLinks::feedbackMail() const {
    std::string mail = "mailto:" + configuration_.app_contactemail;
    mail += "?subject=" + configuration_.app_contactsubjectemail + "&body=";
    mail += "\nGame         : " + configuration_.app_gamename;
    mail += "\nApp version  :" + configuration_.app_versionstr;
    mail += "\nDevice OS :\nDevice Manufacturer :\nDevice Model Name :";
    mail += "\n\n\n\nHello VESK....\n" + configuration_.app_contactbodyemail + "\n";
    return mail;
}

}  // namespace zandrel
