#pragma once
// The desktop the player sees: every loaded window of the game as Qt widgets, kept in step with
// its form after every event, and the player's clicks, keys and timer ticks handed back to it.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QPointer>
#include <QString>

#include "picture_cache.h"
#include "ui/desktop.h"
#include "ui/form.h"

class QDialog;
class QObject;
class QTimer;
class QWidget;

namespace ink {
class Game;
}

namespace ink::desktop {

class FormView;
class HelpWindow;
class MainWindow;
class SoundPlayer;

class QtDesktop : public Desktop {
  public:
    QtDesktop();
    ~QtDesktop() override;
    QtDesktop(const QtDesktop&) = delete;
    QtDesktop& operator=(const QtDesktop&) = delete;

    // The game whose windows this desktop shows. Taken from the first window shown when not set.
    void attach(Game& game) { game_ = &game; }
    // The folder that holds Graphic/, Sound/ and Help/ (the program's folder unless changed).
    void setProgramFolder(const QString& folder);
    const QString& programFolder() const { return pictures_.folder(); }

    // Brings every shown widget in step with its form.
    void syncAll();
    // True once the program is ending.
    bool quitting() const { return quitting_; }

    // Desktop
    void showModal(Form& form) override;
    void showModeless(Form& form) override;
    void close(Form& form) override;
    void playSound(const std::string& file) override;
    std::optional<std::string> chooseOpenFile(const std::string& title, const std::string& filter) override;
    std::optional<std::string> chooseSaveFile(const std::string& title, const std::string& filter) override;
    void showHelp() override;
    void openUrl(const std::string& url) override;
    double displayColourCount() override;
    void beep() override;
    DateTime now() override;
    void activateMain() override;
    Form* activeChild() override;
    ChildState childState(Form& child) override;
    void setChildState(Form& child, ChildState state) override;
    void activate(Form& form) override;
    void dropDown(Form& form, const std::string& name, int index) override;
    void quit() override;

    // What a window shows, for the program's own tools and tests.
    QWidget* windowOf(FormId id) const;
    QWidget* controlWidget(FormId id, const std::string& name, int index = -1) const;
    QTimer* timerOf(FormId id, const std::string& name, int index = -1) const;

    // Where the next file dialog opens: the folder of the last file chosen, else the player's documents.
    QString fileFolder() const;

    // Used by the windows' widgets.
    PictureCache& pictures() { return pictures_; }
    MainWindow* mainFrame() const;
    QWidget* dialogOwner() const; // the window a new dialog stands over
    // Runs one event of the window shown as `serial` under `number`, then brings every window in
    // step. Nothing happens when that window is gone, or while the widgets are being updated.
    void fire(int number, int serial, const std::function<void(Form&)>& event);
    // Records what the player did to a frame (moved it, minimised it) without running an event.
    void record(int number, int serial, const std::function<void(Form&, FormView&)>& change);
    // Deletes a widget once no event of the game is running any more.
    void retire(QObject* object);

  private:
    std::optional<std::string> chooseFile(const std::string& title, const std::string& filter, bool save);
    FormView* viewOf(int number) const;
    FormView& viewFor(Form& form);
    void ensureMainFrame();
    void releaseRetired();

    Game* game_ = nullptr;
    PictureCache pictures_;
    std::array<std::unique_ptr<FormView>, kFormCount> views_;
    std::vector<QPointer<QDialog>> modalStack_;
    int nextSerial_ = 1;
    int fireDepth_ = 0;
    bool syncing_ = false;
    bool quitting_ = false;
    bool destroying_ = false;
    std::vector<QPointer<QObject>> retired_;
    std::unique_ptr<QObject> context_;    // receives the application's signals while the desktop lives
    std::unique_ptr<SoundPlayer> sounds_; // loaded with the first sound
    bool soundsTried_ = false;
    QPointer<HelpWindow> help_;
    QString lastFolder_;
};

} // namespace ink::desktop
