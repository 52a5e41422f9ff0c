// AppManager: the cross-promotion client (the promoted-app lists fetched from the promotion
// server). Each add*Http() starts the request of one list unless it was already sent in this
// run: new apps (list type 2), hot apps (5), the exit dialog's apps (1).
//
// In this build the requests are not sent yet (they come with the cross-promotion services);
// each call only marks its list as asked for (the *Asked() queries).
//
// Life: created by the first getInstance() with empty lists; never destroyed. A game reset
// clears it.
#pragma once

class AppManager {
public:
    static AppManager* getInstance();

    void addXinAppHttp();
    void addHuoBaoAppHttp();
    void addTuiChuAppHttp();

    bool xinAppAsked() const { return xinAsked_; }
    bool huoBaoAppAsked() const { return huoBaoAsked_; }
    bool tuiChuAppAsked() const { return tuiChuAsked_; }

private:
    AppManager() = default;
    bool xinAsked_ = false;
    bool huoBaoAsked_ = false;
    bool tuiChuAsked_ = false;
};
