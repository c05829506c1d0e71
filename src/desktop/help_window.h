#pragma once
// The help window: the program's help text from its folder, or a short note when it is missing.
#include <QDialog>
#include <QString>

class QTextBrowser;

namespace ink::desktop {

class HelpWindow : public QDialog {
  public:
    HelpWindow(QWidget* owner, const QString& helpFile);
    // True when the help file was found and shown.
    bool showsFile() const { return fromFile_; }

  private:
    QTextBrowser* browser_;
    bool fromFile_ = false;
};

} // namespace ink::desktop
