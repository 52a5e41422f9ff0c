// YinSiZhengCeHengPingView: the title screen's privacy-policy button (a BaseView).
//
// onRun() loads "yinsizhengce/yinsizhengce_hengping.csb" (top right, fit, design 1024 x 680) as
// the UI node, adds it, then addAction(). The layout's node "yinsizhengce" holds one button per
// language, each tagged with its LANGUAGE_TYPE.
//
// addAction(): hides every child of "yinsizhengce", then shows the one whose tag is the current
// language (LanguageManager::getCurrentLanguage); done once, at building.
//
// Touch (the default scene-graph listener): began tests the children of "yinsizhengce" in
// order (BaseView::getIsClickNode: only the shown child can pass); the first hit becomes the
// click node and the touch is claimed, otherwise it goes on to the views below. Ended: when the
// end point still hits the click node, "doudou.mp3" plays and SDKManager::onYinSiZhengCe opens
// a new policy panel.
//
// YinSiZhengCeShuPingView: its portrait twin, the same button on
// "yinsizhengce/yinsizhengce_shuping.csb" (bottom centre, fit, design 680 x 1024). No screen of
// this build shows it.
#pragma once

#include "shell/core/base_view.h"

class YinSiZhengCeHengPingView : public BaseView {
public:
    YinSiZhengCeHengPingView() = default;

    void onRun() override;
    void addAction();
    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;
    void onTouchCancelled(eng::Touch*) override { setClickNode(nullptr); }

protected:
    // The button's layout, loaded and fitted.
    virtual eng::Node* loadLayout() const;

private:
    eng::Node* buttons() const;
};

class YinSiZhengCeShuPingView : public YinSiZhengCeHengPingView {
public:
    YinSiZhengCeShuPingView() = default;

protected:
    eng::Node* loadLayout() const override;
};
