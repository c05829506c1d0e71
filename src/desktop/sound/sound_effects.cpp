// The sound effects module: one effect per sound file, kept for the next time it plays.
#include <QObject>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

#include "sound_player.h"

namespace ink::desktop {
namespace {

class SoundEffects : public SoundPlayer {
  public:
    void play(const QString& path) override {
        stop();
        const QUrl url = QUrl::fromLocalFile(path);
        QSoundEffect* effect = nullptr;
        for (QObject* o : owner_.children())
            if (auto* e = qobject_cast<QSoundEffect*>(o); e && e->source() == url) effect = e;
        if (!effect) {
            effect = new QSoundEffect(&owner_);
            effect->setSource(url);
        }
        playing_ = effect;
        effect->play();
    }
    void stop() override {
        if (playing_) playing_->stop();
    }

  private:
    QObject owner_;
    QPointer<QSoundEffect> playing_;
};

} // namespace
} // namespace ink::desktop

extern "C" Q_DECL_EXPORT ink::desktop::SoundPlayer* inkmoorSoundPlayer() {
    return new ink::desktop::SoundEffects();
}
