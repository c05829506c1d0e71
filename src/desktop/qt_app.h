#pragma once
// Start-up of the desktop program: the application font and the main frame.
class QApplication;

namespace ink::desktop {

// Picks a font that shows simplified Chinese for the whole program.
void applyChineseFont(QApplication& app);

// Qt's own texts (file dialogs, standard buttons, questions) in simplified Chinese; false when the
// translations are not installed.
bool installChineseTranslations(QApplication& app);

// The classic grey look the windows were laid out for: the Windows style on button-face grey.
void applyLook(QApplication& app);

// Runs the program until the player quits; returns the exit code.
int runGame(QApplication& app);

} // namespace ink::desktop
