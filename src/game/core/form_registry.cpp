#include "core/form_registry.h"

#include <memory>

#include "core/conversation_box.h"
#include "core/message_boxes.h"
#include "ui/windows.h"

namespace ink {

namespace {
template <class W>
void reg(Windows& w, FormId id) {
    w.registerForm(id, [](Game& g) { return std::make_unique<W>(g); });
}
} // namespace

void RegisterAllForms(Windows& w) {
    reg<ConversationBox>(w, FormId::ConversationBox);
    reg<YesNoBox>(w, FormId::YesNoBox);
    reg<MessageBoxForm>(w, FormId::MessageBox);
}

} // namespace ink
