// YinSiZhengCeManager: the privacy-policy text service.
//
// addYinSiHttp() starts the request of the policy text from the promotion server; the scene
// switcher calls it once, on the first visit of the title screen. In this build the request is
// not sent yet (the promotion client comes with the cross-promotion services); the call only
// counts itself (requestCount) so the start-up order can be checked.
//
// Life: created by the first getInstance(); never destroyed. A game reset clears the count.
#pragma once

class YinSiZhengCeManager {
public:
    static YinSiZhengCeManager* getInstance();

    void addYinSiHttp();
    int requestCount() const { return requests_; }

private:
    YinSiZhengCeManager() = default;
    int requests_ = 0;
};
