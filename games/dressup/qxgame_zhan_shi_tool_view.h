// QXGAMEZhanShiToolView: the strip of thumbnails on the show stage (QXGAMEZhanShiView, its parent,
// which adds it at z 900). An SUIView, so it takes touches before the stage.
//
// Thumbnails: the children of "bg" in "qx_csb/7_ui.csb" (right middle, fit), by tag: 1 to 4 bring
// the stage background of that tag to the front (QXGAMEZhanShiView::changeSceneWithTag); 5 to 8
// start a screen effect, two emitters "par1" and "par2" on MainLayer sweeping across the window
// at mid-height (kEffects). The ad-lock table of RewardVideoManager locks "beijing_ui1" (tag 1)
// and "lizi_ui2" (tag 6) until a rewarded video completes.
//
// onRun(): the layout loaded and added; every thumbnail hidden, a lock badge on each locked one.
// showUI(): every thumbnail shown 250 to the right of its place; after tag x 0.25 s it plays the
//   tool-appear sound and slides back in 0.5 s; isReady turns true 2 s after the call.
// onTouchBegan, while isReady, on the first thumbnail hit in child order (none: not taken):
//   - locked: handed to RewardVideoManager::onClickNodeLock (which starts its ad); not taken;
//   - otherwise the squash bounce and the tool click; the same tag as selectTag ends there (taken);
//     else every thumbnail loses its children but the lock badge, the chosen one gets the
//     circling particle, "xiaochenggong.mp3" plays, then the background switch (1 to 4) or the
//     screen effect (5 to 8: "par1" and "par2" replaced; "par1" starts at the right edge, "par2"
//     at the left, each scaled by the fit factor, turned 90 degrees, emitting without end, and
//     crossing to the other edge and back every 4 s for ever; "par2" at double scale for tags 6
//     and 7); selectTag becomes the tag; taken. A thumbnail with a tag outside 1 to 8 only
//     bounces and becomes the choice.
#pragma once

#include <vector>

#include "shell/core/sui_view.h"

class QXGAMEZhanShiView;

class QXGAMEZhanShiToolView : public SUIView {
  public:
    static constexpr const char* kLayout = "qx_csb/7_ui.csb";
    static constexpr const char* kThumbs = "bg";
    static constexpr const char* kPar1 = "par1";
    static constexpr const char* kPar2 = "par2";
    static constexpr const char* kChooseSound = "xiaochenggong.mp3";
    static constexpr float kSlideOffset = 250.f;
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr float kStagger = 0.25f;
    static constexpr float kReadyDelay = 2.f;
    static constexpr float kSweepSeconds = 2.f;

    // The screen effect of a thumbnail tag: its particle file, and whether "par2" doubles.
    struct Effect {
        int tag;
        const char* file;
        bool doubleSecond;
    };
    static constexpr Effect kEffects[] = {{5, "huanzhuang/particle_hz1.plist", false},
                                          {6, "huanzhuang/particle_hz2.plist", true},
                                          {7, "huanzhuang/particle_hz3.plist", true},
                                          {8, "wancheng/particle_guog4.plist", false}};

    QXGAMEZhanShiToolView() = default;

    bool onTouchBegan(eng::Touch* touch) override;
    void onRun() override;
    void showUI();

    // The thumbnails in child order (empty without the layout's "bg").
    std::vector<eng::Node*> thumbnails() const;

    bool isReady = false;
    int selectTag = 0;

  private:
    QXGAMEZhanShiView* stage() const;
    void markChoice(eng::Node* thumb);
    static void startEffect(const Effect& effect);
};
