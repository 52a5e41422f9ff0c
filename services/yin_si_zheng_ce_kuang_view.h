// YinSiZhengCeKuangView: the privacy-policy panel, a pop-up (SUIView, priority -4) that
// SDKManager::onYinSiZhengCe puts on the running scene, above every layer: the consent view's
// policy link and the title's policy button open it. It shows the text of YinSiZhengCeManager
// in a vertical scroll view under a bar with a close button.
//
// onRun(): loads the background "yinsizhengcekuang/yinsizhengcekuang_heng_bj.csb" (centre,
// cover), the content "yinsizhengcekuang/yinsizhengcekuang_heng.csb" (top centre, fit; kept,
// not added) and the close bar "yinsizhengcekuang/yinsizhengcekuang_heng_close.csb" (top
// centre, full width; closeNode), all for 1024 x 680, and adds the background and the bar.
// Without text it adds "video_loading" (the shared loading picture, fit-scaled, at the window's
// centre, 360 degrees every 8 s). Then addBuJu() and addNeiRong().
//
// addBuJu(): the close bar moves right by the safe area's left inset (truncated), and a strip
// "hei.png" (anchor (0, 0.5), at (0, half the window height)) covers the inset at full height;
// with no inset it has no width.
//
// addNeiRong(): without text it asks for it (YinSiZhengCeManager::addYinSiHttp, which sends
// nothing while a request is in flight) and looks again 0.5 s later, for as long as the panel
// is up. With text: "video_loading" goes; the content layout is loaded afresh; its text widget
// "info" wraps at width 1000 and is sized to the text's height h + 50; a ScrollView
// "scroll_view" (window width by the window height less the bar "tiao"'s height, anchored at
// the window's bottom-left, vertical) takes the content, with a content height of (h + 50)
// times the content's scale plus a quarter of the window height, scrolled to its top. The bar
// is drawn above the scrolled text.
//
// Touches (the panel claims every one): a touch that begins on "close" closes the panel when it
// ends, wherever the finger is then, and never scrolls; any other touch goes to the scroll view.
// A cancelled touch closes nothing. Closing removes the panel at once, without sound; its
// pending check ends with it.
//
// Banner: hidden on entering (SDKManager::hideBanner) and asked for again on leaving, except
// before the first scene and on the logo (Navigation::getCurrentScene NONE or LOGO).
#pragma once

#include "engine/base/ref.h"
#include "shell/core/sui_view.h"

namespace eng {
class ScrollView;
}

class YinSiZhengCeKuangView : public SUIView {
public:
    static constexpr float kRetryInterval = 0.5f;  // seconds between checks for the text
    static constexpr float kTextWidth = 1000.f;    // text area width, in layout units

    YinSiZhengCeKuangView() = default;

    void onRun() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchMoved(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;
    void onTouchCancelled(eng::Touch* touch) override;
    eng::Node* getUINode() const override { return content_.get(); }
    void setUINode(eng::Node* node) override { content_ = node; }

    void addBuJu();
    void addNeiRong();

    eng::Node* getCloseNode() const { return closeNode; }
    eng::ScrollView* getScrollView() const;

private:
    static eng::Node* loadContent();
    bool bannerRuleApplies() const;

    eng::Node* closeNode = nullptr;  // a child of the panel
    eng::RefPtr<eng::Node> content_;
};
