/*
 * Shows each loaded window of the game through one FormView per form number, built by viewFor and
 * numbered with a serial from nextSerial_. Widget callbacks reach the game through fire and
 * record, which drop anything aimed at an older serial. After each event, syncAll brings every
 * loaded form's view in step and releases the views of forms that are gone. Widgets retired during
 * an event wait in retired_ until the outermost fire returns. showModal runs a nested exec loop
 * per dialog and tracks it in modalStack_, which dialogOwner reads. quitting_, set by quit or by
 * the application's aboutToQuit, stops new events, loops and sounds.
 */
#include "qt_desktop.h"

#include <cmath>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIcon>
#include <QIdentityProxyModel>
#include <QLibrary>
#include <QLocale>
#include <QMdiSubWindow>
#include <QMimeDatabase>
#include <QPixmap>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QTreeView>
#include <QUrl>

#include "control_widgets.h"
#include "core/game.h"
#include "form_view.h"
#include "frame_widgets.h"
#include "help_window.h"
#include "qt_convert.h"
#include "sound_player.h"
#include "ui/windows.h"

namespace ink::desktop {

namespace {
// The icon in every title bar: the program's own picture, or a plain ink-blue square without it.
QIcon programIcon(PictureCache& pictures) {
    // When the cache gives a null image for this path, a plain square is drawn instead.
    const QImage& art = pictures.image("Graphic/AboutIcon.bmp");
    if (!art.isNull()) return QIcon(QPixmap::fromImage(art));
    QPixmap plain(16, 16);
    plain.fill(QColor(0x20, 0x30, 0x80));
    return QIcon(plain);
}
} // namespace

// context_ receives aboutToQuit, so the connection is cut when the desktop and context_ are
// destroyed, and the lambda never touches a dead `this`.
QtDesktop::QtDesktop() : context_(std::make_unique<QObject>()) {
    pictures_.setFolder(QCoreApplication::applicationDirPath());
    // qobject_cast gives null for a core-only application, which has no windows to take an icon.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QApplication::setWindowIcon(programIcon(pictures_));
    // The program ends when the game says so, not when its last window hides.
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        app->setQuitOnLastWindowClosed(false);
    // Should the program be ended from outside (the session closing), no modal loop starts again.
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, context_.get(),
                     [this] { quitting_ = true; });
}

// quitting_ and destroying_ are set before the views go, so anything retired while they are torn
// down lands in retired_ instead of being given to a loop that no longer runs.
QtDesktop::~QtDesktop() {
    quitting_ = true;
    destroying_ = true;
    for (auto& v : views_) v.reset();
    if (help_) delete help_;
    // No event loop runs any more: what waited for one goes now, top-level widgets first.
    for (auto& p : retired_)
        if (p && p->isWidgetType() && !static_cast<QWidget*>(p.data())->parentWidget()) delete p;
    // Children were deleted with their parents in the first pass, and their QPointers are now
    // null, so this pass deletes only parentless objects that are not widgets.
    for (auto& p : retired_)
        if (p && !p->parent()) delete p;
    retired_.clear();
}

// The title-bar icon was already taken from the program's folder in the constructor; only later
// lookups use this folder.
void QtDesktop::setProgramFolder(const QString& folder) {
    pictures_.setFolder(folder);
}

// Out-of-range numbers, such as -1 or kFormCount, give null rather than indexing past views_.
FormView* QtDesktop::viewOf(int number) const {
    return number >= 0 && number < kFormCount ? views_[static_cast<std::size_t>(number)].get() : nullptr;
}

// A view is rebuilt when its slot holds a view of a different Form object under the same number,
// for example one unloaded and loaded again. The old view is destroyed first, and the new one gets
// a fresh serial, so callbacks bound to the old serial are ignored by fire and record.
FormView& QtDesktop::viewFor(Form& form) {
    if (!game_) game_ = &form.game();
    auto& slot = views_[static_cast<std::size_t>(form.number())];
    if (!slot || slot->form() != &form) {
        slot.reset();
        slot = std::make_unique<FormView>(*this, form, nextSerial_++);
    }
    return *slot;
}

MainWindow* QtDesktop::mainFrame() const {
    FormView* v = viewOf(formNumber(FormId::MainFrame));
    return v ? v->mainFrame() : nullptr;
}

// Walks the modal stack from its top, skipping dialogs already deleted or hidden; it falls back to
// the main frame, which may itself be null.
QWidget* QtDesktop::dialogOwner() const {
    for (auto it = modalStack_.rbegin(); it != modalStack_.rend(); ++it)
        if (*it && (*it)->isVisible()) return *it;
    return mainFrame();
}

QWidget* QtDesktop::windowOf(FormId id) const {
    FormView* v = viewOf(formNumber(id));
    return v ? v->window() : nullptr;
}

QWidget* QtDesktop::controlWidget(FormId id, const std::string& name, int index) const {
    FormView* v = viewOf(formNumber(id));
    return v ? v->controlWidget(name, index) : nullptr;
}

QTimer* QtDesktop::timerOf(FormId id, const std::string& name, int index) const {
    FormView* v = viewOf(formNumber(id));
    return v ? v->timer(name, index) : nullptr;
}

void QtDesktop::syncAll() {
    // syncing_ stops re-entry when updating a widget emits a signal that leads back here; fire
    // refuses events for the same reason.
    if (!game_ || syncing_ || quitting_) return;
    syncing_ = true;
    std::array<bool, kFormCount> seen{};
    for (Form* f : game_->windows().loaded()) {
        const auto n = static_cast<std::size_t>(f->number());
        seen[n] = true;
        viewFor(*f).sync();
    }
    // A window that went without the desktop hearing of it has nothing left to show.
    for (std::size_t n = 0; n < views_.size(); ++n)
        if (views_[n] && !seen[n]) {
            // This covers forms that were unloaded without close being called: the view lets go of
            // its widgets before it is destroyed.
            views_[n]->release();
            views_[n].reset();
        }
    syncing_ = false;
}

// fireDepth_ counts nesting, because an event can open a modal dialog whose exec runs further
// events. For example, event A opens a dialog (depth 1), and event B inside it (depth 2) retires a
// widget. That widget waits until A returns and the depth is back to 0.
void QtDesktop::fire(int number, int serial, const std::function<void(Form&)>& event) {
    if (quitting_ || syncing_ || !game_) return;
    FormView* v = viewOf(number);
    if (!v || v->serial() != serial || !v->form()) return;
    // The form now loaded under the number must still be the object the view shows, or the event
    // is dropped.
    Form* form = game_->windows().find(static_cast<FormId>(number));
    if (form != v->form()) return;
    ++fireDepth_;
    // An exception is only logged, so the depth is still decremented and the windows still synced.
    try {
        event(*form);
    } catch (const std::exception& e) {
        qCritical("window %d: %s", number, e.what());
    }
    --fireDepth_;
    syncAll();
    if (fireDepth_ == 0) releaseRetired();
}

// Unlike fire, record does not check syncing_, and nothing is synced afterwards.
void QtDesktop::record(int number, int serial, const std::function<void(Form&, FormView&)>& change) {
    if (quitting_) return;
    FormView* v = viewOf(number);
    if (!v || v->serial() != serial || !v->form()) return;
    change(*v->form(), *v);
}

// Outside any event, an object is handed to deleteLater at once; during an event or the
// destructor, it is kept until releaseRetired or the destructor deletes it.
void QtDesktop::retire(QObject* object) {
    if (!object) return;
    if (fireDepth_ == 0 && !destroying_)
        object->deleteLater();
    else
        retired_.emplace_back(object);
}

void QtDesktop::releaseRetired() {
    std::vector<QPointer<QObject>> due;
    // Swapping empties retired_ first, so objects retired from here on start a new list.
    due.swap(retired_);
    for (auto& p : due)
        if (p) p->deleteLater();
}

void QtDesktop::ensureMainFrame() {
    // Does nothing without a game or when the frame already exists; a MainFrame form of any other
    // kind gets no frame.
    if (!game_ || mainFrame()) return;
    Form* main = game_->windows().find(FormId::MainFrame);
    if (!main || main->kind != WindowKind::Main) return;
    viewFor(*main).present(FormView::Mode::Main);
    // syncAll can release or replace the view, so it is looked up again before being placed and
    // shown.
    syncAll();
    if (FormView* v = viewOf(formNumber(FormId::MainFrame)); v && v->mainFrame()) {
        v->place();
        v->showFrame();
    }
}

void QtDesktop::showModal(Form& form) {
    if (quitting_) return;
    if (!game_) game_ = &form.game();
    // The main window is never modal; it goes through showModeless.
    if (form.kind == WindowKind::Main) {
        showModeless(form);
        return;
    }
    // The frame exists before the dialog, so dialogOwner has something to stand the dialog over.
    ensureMainFrame();
    const int number = form.number();
    const int serial = viewFor(form).serial();
    viewFor(form).present(FormView::Mode::Modal);
    syncAll();
    FormView* view = viewOf(number);
    if (!view || view->serial() != serial) return;
    view->place();
    QPointer<QDialog> dlg = view->dialog();
    if (!dlg) return;
    modalStack_.push_back(dlg);
    // The loop ends when the window is unloaded; anything else that ends it starts it again.
    auto open = [&] {
        FormView* v = viewOf(number);
        return v && v->serial() == serial && v->form() && dlg;
    };
    while (open() && !quitting_) {
        // inExec is cleared only on the view that was current before exec, since exec may end with
        // the view replaced.
        viewOf(number)->inExec = true;
        dlg->exec();
        if (FormView* v = viewOf(number); v && v->serial() == serial) v->inExec = false;
    }
    // The dialog is removed from the stack even when it was already deleted, since erase compares
    // the null QPointer as well.
    modalStack_.erase(std::remove(modalStack_.begin(), modalStack_.end(), dlg), modalStack_.end());
    if (dlg) {
        dlg->hide();
        // Called from inside an event, this queues the dialog until the outermost fire returns.
        retire(dlg);
    }
}

void QtDesktop::showModeless(Form& form) {
    if (quitting_) return;
    if (!game_) game_ = &form.game();
    if (form.kind != WindowKind::Main) ensureMainFrame();
    const int number = form.number();
    FormView& fresh = viewFor(form);
    const int serial = fresh.serial();
    // A view without a window is new, and only then is it placed, so a frame the player moved
    // keeps its place when shown again.
    const bool first = !fresh.window();
    switch (form.kind) {
    case WindowKind::Main:
        fresh.present(FormView::Mode::Main);
        break;
    case WindowKind::MdiChild:
        // A child window needs the main frame to live in; without one, it is shown as a tool
        // window.
        fresh.present(mainFrame() ? FormView::Mode::Child : FormView::Mode::Tool);
        break;
    case WindowKind::Dialog:
        // A dialog already running modal keeps that mode when shown modeless.
        if (fresh.mode() != FormView::Mode::Modal) fresh.present(FormView::Mode::Tool);
        break;
    }
    syncAll();
    FormView* view = viewOf(number);
    if (!view || view->serial() != serial) return;
    if (first) view->place();
    view->showFrame();
}

void QtDesktop::close(Form& form) {
    const auto n = static_cast<std::size_t>(form.number());
    // The view is released only when it shows this very Form object; it is moved out of its slot
    // first, so the slot is empty while it releases.
    if (views_[n] && views_[n]->form() == &form) {
        std::unique_ptr<FormView> view = std::move(views_[n]);
        view->release();
    }
    if (form.id() == FormId::MainFrame) quit();
}

void QtDesktop::playSound(const std::string& file) {
    if (quitting_) return;
    const QString path = pictures_.resolve(file);
    // A missing sound file is skipped silently, and it does not trigger loading the module.
    if (!QFileInfo::exists(path)) return;
    if (!soundsTried_) {
        // Set before the attempt, so a module that fails to load is not tried again on later
        // sounds.
        soundsTried_ = true;
        // QLibrary adds the platform's library suffix; its destructor does not unload the module,
        // so the player's code stays loaded after module goes out of scope.
        QLibrary module(QCoreApplication::applicationDirPath() + QStringLiteral("/inkmoor_sound"));
        if (auto make = reinterpret_cast<MakeSoundPlayer>(module.resolve("inkmoorSoundPlayer")))
            sounds_.reset(make());
        else
            qWarning("the sound effects cannot be loaded: %s", qPrintable(module.errorString()));
    }
    if (sounds_) sounds_->play(path);
}

namespace {
// The file dialog's type and date columns in the game's language: Qt's own list names a folder and
// dates a file in English whatever its translations say.
class ChineseFileColumns : public QIdentityProxyModel {
  public:
    using QIdentityProxyModel::QIdentityProxyModel;

    // Only the display text of the size, type and date columns changes; the name column and every
    // other role pass through.
    QVariant data(const QModelIndex& index, int role) const override {
        enum { kSize = 1, kType = 2, kDate = 3 };
        auto* files = qobject_cast<QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || !files || index.column() < kSize || index.column() > kDate)
            return QIdentityProxyModel::data(index, role);
        const QFileInfo info = files->fileInfo(mapToSource(index));
        if (index.column() == kDate)
            return chinese_.toString(info.lastModified(), QStringLiteral("yyyy/MM/dd HH:mm"));
        if (index.column() == kSize)
            return info.isDir()
                       ? QString()
                       : chinese_.formattedDataSize(info.size(), 1, QLocale::DataSizeTraditionalFormat);
        if (info.isDir()) return QStringLiteral("文件夹");
        const QString described = QMimeDatabase().mimeTypeForFile(info).comment();
        static const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
        // A description containing any Latin letter is taken as untranslated; a file "save.tkv"
        // then reads as "TKV" plus the word for file.
        if (!described.isEmpty() && !described.contains(latin)) return described;
        return info.suffix().isEmpty() ? QStringLiteral("文件")
                                       : info.suffix().toUpper() + QStringLiteral(" 文件");
    }

  private:
    QLocale chinese_{QLocale::Chinese, QLocale::China};
};

// The extension the filter offers first ("tkv" of "Inkmoor (*.tkv)"); empty when it offers none.
QString firstSuffix(const QString& filter) {
    // For "*.*" the suffix comes out empty, since "*" is not a letter or digit; "All (*)" has no
    // "*." at all.
    const qsizetype star = filter.indexOf(QStringLiteral("*."));
    if (star < 0) return {};
    qsizetype end = star + 2;
    while (end < filter.size() && (filter[end].isLetterOrNumber() || filter[end] == u'_')) ++end;
    return filter.mid(star + 2, end - star - 2);
}
} // namespace

QString QtDesktop::fileFolder() const {
    // The remembered folder is used only while it still exists; then the documents folder, then
    // the home folder.
    if (!lastFolder_.isEmpty() && QFileInfo(lastFolder_).isDir()) return lastFolder_;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
    return QDir::homePath();
}

std::optional<std::string> QtDesktop::chooseFile(const std::string& title, const std::string& filter,
                                                 bool save) {
    // Qt's own dialog, so that it speaks the program's language on every desktop.
    QFileDialog dialog(dialogOwner(), qs(title), fileFolder(), qs(filter));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // A name typed without an extension gets the filter's before the dialog asks whether to replace
    // an existing file of that name.
    if (save) dialog.setDefaultSuffix(firstSuffix(qs(filter)));
    // The proxy is parented to the dialog and is deleted with it.
    dialog.setProxyModel(new ChineseFileColumns(&dialog));
    // Size, type and date as wide as what they read, the name the rest.
    if (auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* header = details->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int column = 1; column < header->count(); ++column)
            header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
    // Cancel and an empty selection both give nullopt and leave the remembered folder as it was.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    const QString file = dialog.selectedFiles().first();
    if (file.isEmpty()) return std::nullopt;
    lastFolder_ = QFileInfo(file).absolutePath();
    return file.toStdString();
}

std::optional<std::string> QtDesktop::chooseOpenFile(const std::string& title, const std::string& filter) {
    return chooseFile(title, filter, false);
}

std::optional<std::string> QtDesktop::chooseSaveFile(const std::string& title, const std::string& filter) {
    return chooseFile(title, filter, true);
}

void QtDesktop::showHelp() {
    if (quitting_) return;
    // The help window is built once, parented to the main frame, which may be null. help_ is a
    // QPointer, so it turns null if the frame deletes it, and the next call builds a new one.
    if (!help_) help_ = new HelpWindow(mainFrame(), pictures_.resolve("Help/inkmoor_help.html"));
    help_->show();
    help_->raise();
    help_->activateWindow();
}

void QtDesktop::openUrl(const std::string& url) {
    QDesktopServices::openUrl(QUrl(qs(url)));
}

double QtDesktop::displayColourCount() {
    QScreen* screen = QGuiApplication::primaryScreen();
    // With no screen a depth of 24 is assumed, giving 16777216 colours.
    const int depth = screen ? screen->depth() : 24;
    return std::pow(2.0, depth);
}

void QtDesktop::beep() {
    QApplication::beep();
}

DateTime QtDesktop::now() {
    const QDateTime t = QDateTime::currentDateTime();
    DateTime d;
    d.year = t.date().year();
    d.month = t.date().month();
    d.day = t.date().day();
    // Monday stays 1, and Sunday, 7 % 7, becomes 0, so the week runs Sunday 0 to Saturday 6.
    d.weekday = t.date().dayOfWeek() % 7; // Qt counts Monday 1 .. Sunday 7
    d.hour = t.time().hour();
    d.minute = t.time().minute();
    d.second = t.time().second();
    d.millisecond = t.time().msec();
    return d;
}

void QtDesktop::activateMain() {
    if (MainWindow* main = mainFrame()) {
        main->raise();
        main->activateWindow();
    }
}

Form* QtDesktop::activeChild() {
    MainWindow* main = mainFrame();
    if (!main) return nullptr;
    // The current child stays current while a dialog has the focus.
    QMdiSubWindow* current = main->area()->currentSubWindow();
    if (!current) return nullptr;
    // Only views shown as MDI children can match the frame's current subwindow.
    for (auto& v : views_)
        if (v && v->form() && v->mode() == FormView::Mode::Child && v->window() == current) return v->form();
    return nullptr;
}

Desktop::ChildState QtDesktop::childState(Form& child) {
    FormView* v = viewOf(child.number());
    QWidget* w = v && v->form() == &child ? v->window() : nullptr;
    // With no widget, the form's own flag is the only record, so Maximised is never reported.
    if (!w) return child.minimised ? ChildState::Minimised : ChildState::Normal;
    if (w->isMinimized()) return ChildState::Minimised;
    if (w->isMaximized()) return ChildState::Maximised;
    return ChildState::Normal;
}

void QtDesktop::setChildState(Form& child, ChildState state) {
    FormView* v = viewOf(child.number());
    QWidget* w = v && v->form() == &child ? v->window() : nullptr;
    // The form's flag is set even when no widget exists yet.
    child.minimised = state == ChildState::Minimised;
    if (!w) return;
    switch (state) {
    case ChildState::Minimised:
        w->showMinimized();
        break;
    case ChildState::Maximised:
        w->showMaximized();
        break;
    case ChildState::Normal:
        w->showNormal();
        break;
    }
    // Called only after the widget has changed state.
    v->frameStateChanged();
}

void QtDesktop::activate(Form& form) {
    FormView* v = viewOf(form.number());
    if (v && v->form() == &form && v->window()) v->showFrame();
}

void QtDesktop::dropDown(Form& form, const std::string& name, int index) {
    FormView* v = viewOf(form.number());
    if (!v || v->form() != &form) return;
    QPointer<QComboBox> list = qobject_cast<QComboBox*>(v->controlWidget(name, index));
    if (!list) return;
    // Once the event that asked for it has run: the list opens over the focus it just took.
    QTimer::singleShot(0, list, [list] {
        if (list && list->isVisible() && list->isEnabled() && !list->view()->isVisible()) list->showPopup();
    });
}

void QtDesktop::quit() {
    // A second call does nothing. Setting quitting_ first also ends showModal's loop once its exec
    // returns.
    if (quitting_) return;
    quitting_ = true;
    if (sounds_) sounds_->stop();
    for (auto& v : views_)
        if (v) {
            v->stopTimers();
            if (QWidget* w = v->window()) w->hide();
        }
    if (help_) help_->hide();
    QCoreApplication::exit(0);
}

} // namespace ink::desktop
