/*
 * Finds the target for a command id by walking the chain in order. Execution first asks for the
 * same state that the items are shown with, so a command whose update handler disables it does not
 * run either. State and handler may come from different targets: the first update handler in the
 * chain decides, even if another target holds the command handler.
 */
#include "platform/command_router.h"

namespace qvt::platform {

void CommandTarget::on_command_range(CommandId first, CommandId last, std::function<void(CommandId)> handler) {
  // Both ends are included, and each id gets its own closure so that the shared handler learns
  // which one ran: 10 to 12 makes three entries, replacing earlier ones.
  for (CommandId id = first; id <= last; ++id) handlers_[id] = [handler, id] { handler(id); };
}

void CommandTarget::on_update_range(CommandId first, CommandId last, std::function<void(CommandUi&)> update) {
  for (CommandId id = first; id <= last; ++id) updates_[id] = update;
}

bool CommandTarget::run(CommandId id) const {
  const auto it = handlers_.find(id);
  if (it == handlers_.end()) return false;
  // A copy: the handler may replace the handlers of its own target.
  const auto handler = it->second;
  handler();
  return true;
}

bool CommandTarget::update(CommandUi& ui) const {
  const auto it = updates_.find(ui.id());
  if (it == updates_.end()) return false;
  it->second(ui);
  return true;
}

bool CommandRouter::execute(CommandId id) const {
  // Asked again before running: an earlier handler may have changed the chain.
  if (!state(id).enabled) return false;
  for (const CommandTarget* target : chain_) {
    if (target != nullptr && target->handles(id)) return target->run(id);
  }
  return false;
}

CommandState CommandRouter::state(CommandId id) const {
  for (const CommandTarget* target : chain_) {
    if (target == nullptr) continue;
    // A fresh CommandUi per target starts enabled, so an update handler that only sets the check
    // mark leaves the command enabled.
    CommandUi ui(id);
    if (target->update(ui)) return ui.state();
  }
  for (const CommandTarget* target : chain_) {
    if (target != nullptr && target->handles(id)) return CommandState{true, std::nullopt};
  }
  return CommandState{false, std::nullopt};
}

void CommandRouter::set_items(std::vector<CommandId> ids, std::function<void(CommandId, const CommandState&)> sink) {
  items_ = std::move(ids);
  sink_ = std::move(sink);
}

void CommandRouter::update_pass() const {
  if (!sink_) return;
  for (const CommandId id : items_) sink_(id, state(id));
}

bool CommandRouter::on_idle(int count) const {
  if (count == 0) update_pass();
  return false;
}

}  // namespace qvt::platform
