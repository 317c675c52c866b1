/*
 * Checks routing with targets whose lambdas record what ran: the order of the chain, the state
 * that gates execution, and the update pass driven by a fake loop's idle hook. The router keeps
 * plain pointers, so the targets are locals declared before it and outlive its chain.
 */
#include "platform/command_router.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/event_loop.h"

namespace qvt::platform {
namespace {

constexpr CommandId kCopy = 57634;
constexpr CommandId kPaste = 57637;
constexpr CommandId kAbout = 57664;
constexpr CommandId kRecentFirst = 57616;
constexpr CommandId kRecentLast = 57631;
constexpr CommandId kUnhandled = 32999;

TEST(CommandRouter, TheFirstTargetWithAHandlerRunsTheCommand) {
  std::string ran;
  CommandTarget view, frame, app;
  view.on_command(kCopy, [&] { ran += "view-copy "; });
  frame.on_command(kCopy, [&] { ran += "frame-copy "; });
  frame.on_command(kPaste, [&] { ran += "frame-paste "; });
  app.on_command(kAbout, [&] { ran += "app-about "; });
  // The range covers 57616 to 57631, so kRecentFirst + 2 below reaches the shared handler as
  // 57618.
  app.on_command_range(kRecentFirst, kRecentLast, [&](CommandId id) { ran += std::to_string(id) + " "; });
  CommandRouter router;
  router.set_chain({&view, &frame, &app});
  EXPECT_TRUE(router.execute(kCopy));
  EXPECT_TRUE(router.execute(kPaste));
  EXPECT_TRUE(router.execute(kAbout));
  EXPECT_TRUE(router.execute(kRecentFirst + 2));
  EXPECT_FALSE(router.execute(kUnhandled));
  EXPECT_EQ(ran, "view-copy frame-paste app-about 57618 ");

  router.set_chain({nullptr, &frame, &app});  // no active view
  ran.clear();
  EXPECT_TRUE(router.execute(kCopy));
  EXPECT_EQ(ran, "frame-copy ");
}

TEST(CommandRouter, UpdateHandlersDecideEnableAndCheckAndDisabledCommandsDoNotRun) {
  bool busy = true;
  int copies = 0;
  CommandTarget view, app;
  view.on_command(kCopy, [&] { ++copies; });
  view.on_update(kCopy, [&](CommandUi& ui) { ui.enable(!busy); });
  app.on_command(kPaste, [] {});
  // kAbout has an update handler but no command handler. Its state still comes out enabled and
  // checked, because update handlers are asked first and CommandUi starts enabled.
  app.on_update(kAbout, [](CommandUi& ui) { ui.check(true); });
  CommandRouter router;
  router.set_chain({&view, &app});

  EXPECT_EQ(router.state(kCopy), (CommandState{false, std::nullopt}));
  EXPECT_FALSE(router.execute(kCopy));
  EXPECT_EQ(copies, 0);
  // No state is kept between calls: execute asks the update handler again, so changing the flag is
  // enough.
  busy = false;
  EXPECT_TRUE(router.execute(kCopy));
  EXPECT_EQ(copies, 1);
  EXPECT_EQ(router.state(kPaste), (CommandState{true, std::nullopt})) << "a handler without update: enabled";
  EXPECT_EQ(router.state(kAbout), (CommandState{true, true}));
  EXPECT_EQ(router.state(kUnhandled), (CommandState{false, std::nullopt}));
}

TEST(CommandRouter, TheUpdatePassRunsAtTheFirstIdleCallAfterEachMessage) {
  FakeEventLoop loop;
  bool busy = false;
  CommandTarget view;
  view.on_command(kCopy, [] {});
  view.on_update(kCopy, [&](CommandUi& ui) { ui.enable(!busy); });
  CommandRouter router;
  router.set_chain({&view});
  std::vector<CommandState> shown;
  router.set_items({kCopy}, [&](CommandId, const CommandState& state) { shown.push_back(state); });
  loop.set_idle_hook([&](int count) { return router.on_idle(count); });
  // The message changes what the update handler answers, which makes the second pass
  // distinguishable from the first.
  const TargetId frame = loop.add_target([&](const Message&) {
    busy = true;
    return 0;
  });
  // This run has no message and records the enabled state. The posted message then sets busy, and
  // the next run records the disabled one; a third entry would mean an extra pass.
  loop.run_until_idle();
  loop.post(frame, kUserMessage);
  loop.run_until_idle();
  EXPECT_EQ(shown, (std::vector<CommandState>{{true, std::nullopt}, {false, std::nullopt}}));
}

}  // namespace
}  // namespace qvt::platform
