// DuiHuaHelp: the typewriter of the dialogue bubbles. It types the text of a text widget one
// UTF-8 character every 1/15 s and can put a pulsing skip button beside the bubble.
//
// The typing is a repeating action with the tag kActionTag (1234) on the running scene (not on
// the text node). Whoever ends the typing early stops that action on the running scene (the
// scenes on the skip tap, the scene switcher on every scene change). The text node is not
// owned: it must outlive the typing (callers stop the action before removing the bubble).
//
// The text node's opacity tells the callers the state: 254 while typing, 255 once complete.
//
// onRun(textNode, withSkip):
//   1. the node's opacity 254; it is remembered; shown and count 0;
//   2. its string is kept as the full text and split into characters (parseUTF8);
//   3. its string becomes "";
//   4. forever: a delay of 1/15 s, then updateStr(); tagged 1234, run on the running scene;
//   5. withSkip: on the bubble's parent (the text node's grandparent) every child
//      "skip_sprite" is removed (with clean-up) and a new sprite "skip.png" named "skip_sprite"
//      is added (default z), anchor (1.05, -0.05), at the bubble's bottom-right corner in its
//      parent's space (x = bubble x + bubble width x (1 - anchor x), y = bubble y - bubble
//      height x anchor y, content size, scale not applied), scale 0; after 0.5 s it scales to 1
//      in 0.5 s, then forever scales by 1.05 in 0.75 s and by 0.952381 in 0.75 s.
//   An earlier typing action is not stopped. A null node or one that is not a text widget, or no
//   running scene, is logged and nothing starts; a text node without a grandparent gets no skip
//   button (logged).
// updateStr(), one tick: when shown > count the text is complete: opacity 255, MainLayer's
//   current view (when there is one) gets callback("game_duihua_over") and the action with tag
//   1234 on the running scene stops. Otherwise shown + 1, the node shows subUTF8(fullText, 0,
//   shown) and is made visible. So with N characters the k-th shows at k/15 s, the whole text at
//   N/15 s and the completion comes at (N + 2)/15 s.
// parseUTF8(text): splits by lead byte: < 0x80 one byte, 0x80-0xDF two (a stray continuation
//   byte leads a two-byte character), 0xE0-0xEF three, 0xF0-0xF7 four, 0xF8-0xFB five,
//   0xFC-0xFD six, 0xFE-0xFF seven; a character cut by the end of the text keeps the bytes left.
//   Nothing is validated. count grows by one per character (the caller zeroes it first).
// subUTF8(text, from, to): the stored characters from .. to - 1 joined; "" when from > to;
//   `text` itself when fewer than `to` characters are stored. A negative `from` counts as 0.
//
// A process-wide singleton (a node, never added to the scene graph, only so that actions can
// call it) made by the first getInstance(); a game reset (shell/core/game_reset.h) empties its fields.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace eng {
class Text;
}

class DuiHuaHelp : public eng::Node {
public:
    static constexpr int kActionTag = 1234;
    static constexpr float kTickSeconds = 1.f / 15.f;
    static constexpr const char* kSkipName = "skip_sprite";
    static constexpr const char* kSkipPicture = "skip.png";
    static constexpr const char* kOverEvent = "game_duihua_over";

    static DuiHuaHelp* getInstance();

    void onRun(eng::Node* textNode, bool withSkip);
    std::vector<std::string> parseUTF8(const std::string& text);
    std::string subUTF8(const std::string& text, int from, int to);
    void updateStr();

    int getShown() const { return shown_; }
    int getCount() const { return count_; }
    const std::vector<std::string>& getCharacters() const { return characters_; }
    const std::string& getFullText() const { return fullText_; }

    DuiHuaHelp() = default;

private:
    void addSkipSprite(eng::Node* textNode);

    int shown_ = 0;
    int count_ = 0;
    std::vector<std::string> characters_;
    std::string fullText_;
    eng::Text* textNode_ = nullptr;  // not owned
};
