// QXGAMEHuaZhuangToolView: the makeup game's tool bar, a single-page MoveToolView (layout
// "qx_csb/5_huazhuang_ui.csb", bottom centre, full width) whose strip "tool" holds the tools by
// name. It is a child of the makeup scene view (QXGAMEHuaZhuangView), whose item list it fills.
//
// Tools: a tap puts every tool back to rest, jumps the tapped one once and opens its category
// (eyebrow pencil "meibi" 2, "jiemao" 3, "yanxian" 4, "yanying" 5, "saihong" 6, "kouhong" 7,
// "tongkong" 8, "toufa" 9); an unknown tool only resets and jumps.
// Pulling a brush ("meibi", "jiemao", "yanying", "saihong", "kouhong") out of the bar opens its
// category and drags a copy of its picture ("qx_5/qx_shiyong/qx_<tool>.png"; eye shadow and blush
// stay visible in the bar) carrying the brush's particle, and starts a stroke at the finger.
// Pulling "tongkong" opens the pupils' list without a drag; other tools start nothing.
// While the copy is visible each move paints at the tip (the finger plus the brush's factors
// times the copy's size and scale) onto the part's face sprite through DrawManager
// (DRAWTYPE_COPY, the brush's radius; the working picture takes the pixels of the brush picture
// of the part's current number); a tip on the face sprite sets the part's done mark and plays
// "shua.mp3" at most every 0.3 s (SoundManager's timed slot). The release runs the completion
// check, then the copy flies back.
//
// Done marks (finishList): 0 eyebrows, 1 eyelashes, 2 pupils (set by the pupils' list), 3 eye
// shadow, 4 blush, 5 lipstick; they only go from false to true. Completion check
// (onDecodeEnd): with all six set, the level-clear particles play once in the bar's life
// (isFinishShown), and the Next button is shown with its sparkle when it is not visible.
// Leaving the scene reloads the five working pictures from their files, so the next visit
// starts from clean faces.
#pragma once

#include <array>

#include "toolkit/move_tool_view.h"

class QXGAMEHuaZhuangView;

class QXGAMEHuaZhuangToolView : public MoveToolView {
public:
    static constexpr const char* kLayout = "qx_csb/5_huazhuang_ui.csb";
    static constexpr const char* kBrushSound = "shua.mp3";
    static constexpr float kBrushSoundGap = 0.3f;
    static constexpr int kMarks = 6;

    static QXGAMEHuaZhuangToolView* create();

    void onRun() override;
    bool onToolDropBegan(eng::Touch* touch) override;
    void onToolDropMoved(eng::Touch* touch) override;
    void onToolDropEnded(eng::Touch* touch) override;
    void onToolClick(eng::Touch* touch) override;
    // The page hook asks the list for category 1 (the bar has one page: nothing calls it).
    void decodePage() override;
    void onExit() override;

    void onDecodeEnd();
    // Moves the strip to page n in 1 s (nothing calls it).
    void pageTo(int n);
    void addYanXian() {}
    void addYanYing() {}
    void addSaiHong() {}
    void addKouHong() {}

    // A tool of the strip by name, or null.
    eng::Node* getTool(const std::string& name) const;

    std::array<bool, kMarks> finishList{};
    bool isFinishShown = false;

private:
    QXGAMEHuaZhuangView* scene() const;
};
