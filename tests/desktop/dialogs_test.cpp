// The standard dialogs as the player meets them: Qt's own texts in Chinese, the game's yes/no box
// answering its letter keys, and the save dialog asking before it replaces a file.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

#include "core/shell.h"
#include "desktop_fixture.h"

namespace ink::desktop::testing {
namespace {

// Runs `step` on the next modal dialog of type W as soon as it shows; fails the test when none
// shows within a few seconds.
template <class W> void onNextModal(std::function<void(W*)> step) {
    auto* poll = new QTimer;
    auto waited = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, waited, step] {
        if (auto* w = qobject_cast<W*>(QApplication::activeModalWidget()); w && w->isVisible()) {
            poll->deleteLater();
            poll->stop();
            step(w);
        } else if (++*waited > 300) {
            poll->deleteLater();
            poll->stop();
            ADD_FAILURE() << "no dialog of the expected kind showed";
            if (QWidget* other = QApplication::activeModalWidget())
                if (auto* d = qobject_cast<QDialog*>(other)) d->reject();
        }
    });
    poll->start(10);
}

QStringList textsOf(QWidget* dialog) {
    QStringList out;
    for (auto* label : dialog->findChildren<QLabel*>()) out << label->text();
    for (auto* button : dialog->findChildren<QAbstractButton*>()) out << button->text();
    return out;
}

// Points the file dialog at `folder`, waits until the dialog has listed it and types `name` into its
// name box, as the player would (a name merely selected is not taken while the box has the focus).
// Should the dialog still be open a few seconds later, it is closed, so that a test fails instead of
// waiting for good.
void typeName(QFileDialog* d, const QString& folder, const QString& name) {
    auto* model = d->findChild<QFileSystemModel*>();
    bool listed = false;
    QMetaObject::Connection done;
    if (model)
        done = QObject::connect(model, &QFileSystemModel::directoryLoaded, [&](const QString& path) {
            if (QDir(path) == QDir(folder)) listed = true;
        });
    d->setDirectory(folder);
    QElapsedTimer waited;
    waited.start();
    while (model && !listed && waited.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QObject::disconnect(done);
    auto* box = d->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(box, nullptr);
    box->setText(name);
    QTimer::singleShot(5000, d, [d] {
        if (!d->isVisible()) return;
        ADD_FAILURE() << "the file dialog was still open";
        d->reject();
    });
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

using DialogTest = DesktopTest;

TEST_F(DialogTest, FileDialogsAndStandardButtonsReadChinese) {
    for (const bool save : {false, true}) {
        SCOPED_TRACE(save ? "save" : "open");
        QStringList texts;
        onNextModal<QFileDialog>([&](QFileDialog* d) {
            texts = textsOf(d);
            d->reject();
        });
        const auto chosen = save ? desktop.chooseSaveFile("保存文件", "Inkmoor (*.tkv)")
                                 : desktop.chooseOpenFile("打开文件", "Inkmoor (*.tkv)");
        EXPECT_FALSE(chosen.has_value());
        ASSERT_FALSE(texts.isEmpty());
        for (const char* english : {"Look in", "File name", "Files of type", "&Save", "&Open", "Cancel"})
            EXPECT_FALSE(texts.join(u'|').contains(QLatin1String(english), Qt::CaseInsensitive))
                << english << " in " << texts.join(u'|').toStdString();
        EXPECT_TRUE(texts.contains(QStringLiteral("取消"))) << texts.join(u'|').toStdString();
    }

    // Qt's own question boxes answer in Chinese as well.
    QMessageBox box(QMessageBox::Question, "Inkmoor", "?", QMessageBox::Yes | QMessageBox::No);
    EXPECT_FALSE(box.button(QMessageBox::Yes)->text().contains(QLatin1String("Yes")));
    EXPECT_FALSE(box.button(QMessageBox::No)->text().contains(QLatin1String("No")));
}

TEST_F(DialogTest, YesNoBoxAnswersThePlainLetterKeys) {
    const struct {
        int key;
        int answer;
    } cases[] = {{Qt::Key_Y, kYes}, {Qt::Key_N, kNo}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        WhenModal press(desktop, game, FormId::YesNoBox, [&] {
            QWidget* focus = desktop.controlWidget(FormId::YesNoBox, "Command1", 0);
            ASSERT_NE(focus, nullptr);
            QKeyEvent key(QEvent::KeyPress, c.key, Qt::NoModifier, QString(QChar(c.key).toLower()));
            QCoreApplication::sendEvent(focus, &key);
        });
        EXPECT_EQ(AskYesNo(game, "要结束游戏吗？", "Inkmoor"), c.answer);
        EXPECT_FALSE(game.windows().isLoaded(FormId::YesNoBox));
    }
}

TEST_F(DialogTest, SaveDialogAsksBeforeReplacingAFileAlsoWhenTheSuffixWasLeftOut) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString existing = dir.filePath("game.tkv");
    writeFile(existing, "old");

    // The player types "game" without its extension: the dialog asks, and "no" keeps it open.
    QString question;
    int asked = 0;
    auto answer = [&](QMessageBox::StandardButton reply) {
        onNextModal<QMessageBox>([&, reply](QMessageBox* m) {
            question = m->text();
            ++asked;
            m->button(reply)->click();
        });
    };
    onNextModal<QFileDialog>([&](QFileDialog* d) {
        typeName(d, dir.path(), "game");
        answer(QMessageBox::No);
        static_cast<QDialog*>(d)->accept(); // as the dialog's save button does
        EXPECT_TRUE(d->isVisible()) << "\"no\" keeps the dialog open";
        answer(QMessageBox::Yes);
        static_cast<QDialog*>(d)->accept(); // as the dialog's save button does
    });
    const auto replaced = desktop.chooseSaveFile("保存文件", "Inkmoor (*.tkv)");
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(question.contains("game.tkv")) << question.toStdString();
    ASSERT_TRUE(replaced.has_value());
    EXPECT_EQ(QString::fromStdString(*replaced), existing);

    // The next dialog opens in the folder used last; a new name (here in a folder of its own, where
    // nothing can be picked from the list by chance) is taken without a question.
    const QString newFolder = dir.filePath("new");
    ASSERT_TRUE(QDir().mkpath(newFolder));
    QString openedIn;
    onNextModal<QFileDialog>([&](QFileDialog* d) {
        openedIn = d->directory().absolutePath();
        typeName(d, newFolder, "fresh");
        static_cast<QDialog*>(d)->accept(); // as the dialog's save button does
    });
    const auto fresh = desktop.chooseSaveFile("保存文件", "Inkmoor (*.tkv)");
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(openedIn, QDir(dir.path()).absolutePath());
    ASSERT_TRUE(fresh.has_value());
    EXPECT_EQ(QString::fromStdString(*fresh), QDir(newFolder).filePath("fresh.tkv"));
}

// The file list as the player reads it: a folder and a save, their types and dates in Chinese.
TEST_F(DialogTest, FileDialogListsTypesAndDatesInChinese) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("旧存档")));
    writeFile(QDir(dir.path()).filePath(QStringLiteral("第一年.tkv")), "x");
    for (const bool save : {false, true}) {
        SCOPED_TRACE(save ? "save" : "open");
        QStringList rows;
        onNextModal<QFileDialog>([&](QFileDialog* d) {
            typeName(d, dir.path(), QString());
            auto* view = d->findChild<QTreeView*>(QStringLiteral("treeView"));
            if (!view) {
                ADD_FAILURE() << "the dialog has no detail view";
            } else {
                // The rows come in as the folder is read; a few seconds at most.
                QElapsedTimer waited;
                waited.start();
                while (view->model()->rowCount(view->rootIndex()) < 2 && waited.elapsed() < 3000)
                    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
                const QAbstractItemModel* model = view->model();
                for (int r = 0; r < model->rowCount(view->rootIndex()); ++r) {
                    QStringList cells;
                    for (int c = 0; c < model->columnCount(view->rootIndex()); ++c)
                        cells << model->index(r, c, view->rootIndex()).data().toString();
                    rows << cells.join(u'|');
                }
            }
            d->reject();
        });
        save ? desktop.chooseSaveFile("保存文件", "Inkmoor (*.tkv)")
             : desktop.chooseOpenFile("打开文件", "Inkmoor (*.tkv)");
        ASSERT_EQ(rows.size(), 2) << rows.join(u'\n').toStdString();
        // Name | size | type | date: no English word ("bytes", "Folder", "Dec"); a unit such as "KB" or
        // the file's own suffix may stay.
        const QRegularExpression english(QStringLiteral("[A-Za-z]{3,}"));
        for (const QString& row : rows) {
            const QStringList cells = row.split(u'|');
            ASSERT_EQ(cells.size(), 4) << row.toStdString();
            for (int c : {1, 2, 3})
                EXPECT_FALSE(cells[c].contains(english)) << "column " << c << ": " << row.toStdString();
        }
        EXPECT_TRUE(rows.join(u'\n').contains(QStringLiteral("旧存档|")));
        EXPECT_TRUE(rows.join(u'\n').contains(QStringLiteral("文件夹"))) << rows.join(u'\n').toStdString();
    }
}

// A picture of the save dialog listing a folder and a few saves, for looking at by eye. Run by hand
// under a window manager with QT_QPA_PLATFORM=xcb, --gtest_also_run_disabled_tests and
// --gtest_filter='*DISABLED_SaveDialogPicture*'; it goes to INKMOOR_SHOT_DIR (or /tmp).
TEST_F(DialogTest, DISABLED_SaveDialogPicture) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QDir(dir.path()).mkdir(QStringLiteral("旧存档"));
    writeFile(QDir(dir.path()).filePath(QStringLiteral("第一年.tkv")), QByteArray(61'440, 'x'));
    writeFile(QDir(dir.path()).filePath(QStringLiteral("十年后.tkv")), QByteArray(526'958, 'x'));
    onNextModal<QFileDialog>([&](QFileDialog* d) {
        typeName(d, dir.path(), QStringLiteral("第十一年"));
        QElapsedTimer wait;
        wait.start();
        while (wait.elapsed() < 500) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        const QString shots = qEnvironmentVariableIsEmpty("INKMOOR_SHOT_DIR")
                                  ? QStringLiteral("/tmp")
                                  : qEnvironmentVariable("INKMOOR_SHOT_DIR");
        EXPECT_TRUE(WindowPicture(d).save(shots + QStringLiteral("/inkmoor_save_dialog.png")));
        d->reject();
    });
    desktop.chooseSaveFile("保存文件", "Inkmoor (*.tkv)");
}

TEST_F(DialogTest, FileDialogsStartInTheDocumentsFolder) {
    QString openedIn;
    onNextModal<QFileDialog>([&](QFileDialog* d) {
        openedIn = d->directory().absolutePath();
        d->reject();
    });
    desktop.chooseOpenFile("打开文件", "Inkmoor (*.tkv)");
    EXPECT_EQ(openedIn, QDir(desktop.fileFolder()).absolutePath());
    EXPECT_NE(openedIn, QDir(QCoreApplication::applicationDirPath()).absolutePath());
}

} // namespace
} // namespace ink::desktop::testing
