// PingFenManager: when to ask the player for a rating (a process-wide singleton).
//
// check_add_pingfen() counts its calls: the third, sixth, ninth call and so on open the rating
// prompt (a PingFenView added to the pop-up layer as a plain child) and answer true, until the
// player has confirmed the prompt once ("has_pingfen", a bool in the settings store, default
// false, saved for good). Every other call answers false. The count lives for the run.
//
// No screen calls it: the prompt is ready for a caller that wants it.
#pragma once

class PingFenManager {
  public:
    static PingFenManager* getInstance();

    bool check_add_pingfen();

    static constexpr const char* kConfirmedKey = "has_pingfen";

  private:
    PingFenManager() = default;

    int count_ = 0;
};
