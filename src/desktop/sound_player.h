#pragma once
// The sound effects live in a module of their own (inkmoor_sound, beside the program), loaded the
// first time a sound plays: the program starts, and shows its title, without loading the multimedia
// libraries.
#include <QString>

namespace ink::desktop {

class SoundPlayer {
  public:
    virtual ~SoundPlayer() = default;
    // Plays the sound file at `path`, after stopping the one that is playing.
    virtual void play(const QString& path) = 0;
    virtual void stop() = 0;
};

} // namespace ink::desktop

// What the module exports as `inkmoorSoundPlayer`: a new player, owned by the caller.
using MakeSoundPlayer = ink::desktop::SoundPlayer* (*)();
