#pragma once
// Menu and toolbar commands: numbered commands handled by the window that
// has a handler for them, and the enable/check state of the items that show
// them.
//
// A CommandTarget (a view, a frame, the application) maps command ids to a
// handler and, optionally, an update handler that decides the item's state.
// The router asks its targets in order (the active view, then the frame,
// then the application): the first with a handler runs the command. An item
// whose command nobody handles is disabled; one with a handler but no update
// handler is enabled. `update_pass` computes the state of every shown item
// and hands it to the item sink; programs run it from their idle hook at
// idle count 0, so the states follow every message. Targets are not owned
// and must outlive their place in the chain. For the user-interface thread.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace qvt::platform {

using CommandId = std::uint32_t;

struct CommandState {
  bool enabled = false;
  std::optional<bool> checked;  // nothing: the update handler left it alone
  bool operator==(const CommandState&) const = default;
};

// What an update handler is given to change.
class CommandUi {
 public:
  explicit CommandUi(CommandId id) : id_(id) {}
  CommandId id() const { return id_; }
  void enable(bool on) { state_.enabled = on; }
  void check(bool on) { state_.checked = on; }
  const CommandState& state() const { return state_; }

 private:
  CommandId id_;
  CommandState state_{true, std::nullopt};
};

class CommandTarget {
 public:
  void on_command(CommandId id, std::function<void()> handler) { handlers_[id] = std::move(handler); }
  void on_update(CommandId id, std::function<void(CommandUi&)> update) { updates_[id] = std::move(update); }
  // The same handlers for the ids first..last (a range such as the recent files).
  void on_command_range(CommandId first, CommandId last, std::function<void(CommandId)> handler);
  void on_update_range(CommandId first, CommandId last, std::function<void(CommandUi&)> update);

  bool handles(CommandId id) const { return handlers_.contains(id); }
  bool run(CommandId id) const;
  // False when the target has no update handler for the id.
  bool update(CommandUi& ui) const;

 private:
  std::map<CommandId, std::function<void()>> handlers_;
  std::map<CommandId, std::function<void(CommandUi&)>> updates_;
};

class CommandRouter {
 public:
  // The targets in the order they are asked; null entries are skipped (a
  // frame without an active view).
  void set_chain(std::vector<const CommandTarget*> chain) { chain_ = std::move(chain); }

  // Runs the command; false when no target handles it.
  bool execute(CommandId id) const;
  CommandState state(CommandId id) const;

  // The items on show, and where their states go.
  void set_items(std::vector<CommandId> ids, std::function<void(CommandId, const CommandState&)> sink);
  void update_pass() const;
  // For an idle hook: the update pass at count 0; never asks for more idle time.
  bool on_idle(int count) const;

 private:
  std::vector<const CommandTarget*> chain_;
  std::vector<CommandId> items_;
  std::function<void(CommandId, const CommandState&)> sink_;
};

}  // namespace qvt::platform
