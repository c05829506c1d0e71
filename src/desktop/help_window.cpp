/*
 * Builds a non-modal, resizable help window filled by one text browser. It shows the help file
 * when that file exists on disk, and otherwise shows the built-in HTML.
 */
#include "help_window.h"

#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace ink::desktop {

namespace {
const char* const kBuiltInHelp = R"(<h2>Inkmoor 帮助</h2>
<p>你是一位年轻的漫画家。创作漫画，投稿到杂志，争取连载，让你的单行本畅销吧。</p>
<h3>开始游戏</h3>
<ul>
<li>从“菜单(M)”选择“开始新游戏(N)”，输入你的姓名后按“确定”。</li>
<li>初次游戏的玩家建议选择“教学模式(C)”，跟着指导一步一步地学习。</li>
<li>“读取游戏(L)”可以继续上次保存的游戏。</li>
</ul>
<h3>基本操作</h3>
<ul>
<li>用“行动(K)”菜单或工具栏的按钮创作漫画、外出、打工和修行。</li>
<li>选择“推进时间”让时间前进，漫画的制作也会随之进展。</li>
<li>记得经常用“保存游戏(S)”保存进度。</li>
</ul>)";
} // namespace

HelpWindow::HelpWindow(QWidget* owner, const QString& helpFile) : QDialog(owner) {
    setWindowTitle(QStringLiteral("Inkmoor 帮助"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinMaxButtonsHint);
    setModal(false);
    browser_ = new QTextBrowser(this);
    // Links to external addresses open outside the window instead of replacing the help page.
    browser_->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    // When the file is missing, fromFile_ stays false, so showsFile() reports that the built-in
    // text is on screen.
    if (QFileInfo::exists(helpFile)) {
        browser_->setSource(QUrl::fromLocalFile(helpFile));
        fromFile_ = true;
    } else {
        browser_->setHtml(QString::fromUtf8(kBuiltInHelp));
    }
    resize(480, 400);
}

} // namespace ink::desktop
