/*
 * Registers, for each core window id, a factory that builds a new form of the matching class for
 * the game it is given; the scene window class is registered under FormId::Scene.
 */
#include "core/form_registry.h"

#include <memory>

#include "core/conversation_box.h"
#include "core/main_window.h"
#include "core/message_boxes.h"
#include "core/name_window.h"
#include "core/status_window.h"
#include "studio/scene_window_standin.h"
#include "ui/windows.h"

namespace ink {

namespace {
template <class W>
void reg(Windows& w, FormId id) {
    // The lambda captures nothing, so each call of the factory builds a new W from the Game it is
    // handed.
    w.registerForm(id, [](Game& g) { return std::make_unique<W>(g); });
}
} // namespace

void RegisterAllForms(Windows& w) {
    reg<MainFrame>(w, FormId::MainFrame);
    reg<SceneWindow>(w, FormId::Scene);
    reg<NameWindow>(w, FormId::NewGameName);
    reg<StatusWindow>(w, FormId::Status);
    reg<NoticeWindow>(w, FormId::Notice);
    reg<ConversationBox>(w, FormId::ConversationBox);
    reg<YesNoBox>(w, FormId::YesNoBox);
    reg<MessageBoxForm>(w, FormId::MessageBox);
}

} // namespace ink
