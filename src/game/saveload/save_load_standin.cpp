// stand-in until saving and loading is built: the save file's format is not written yet, so the
// commands touch no file and no state.
#include "saveload/save_load_standin.h"

#include "core/game.h"
#include "core/shell.h"
#include "ui/desktop.h"

namespace ink {

void SaveGameCommand(Game& game) {
    PauseClock(game);
    if (game.desktop().chooseSaveFile("保存文件", kSaveFileFilter))
        ShowMessage(game, "游戏的保存功能还在制作中，文件没有写入任何内容。", game.state().GameTitle);
    ResumeClock(game);
}

void LoadGameCommand(Game& game) {
    PauseClock(game);
    if (game.desktop().chooseOpenFile("打开文件", kSaveFileFilter))
        ShowMessage(game, "游戏的读取功能还在制作中，没有读取任何内容。", game.state().GameTitle);
    ResumeClock(game);
}

} // namespace ink
