/*
 * Drives a World through whole frames and checks what its entities did, mostly by comparing a log
 * of handler calls with the expected sequence. Small entity kinds append their lines to the shared
 * g_log, so both the order and the number of calls are tested. The WorldTest fixture builds a
 * fresh context and world per test and empties the log; tests then create entities, advance frames
 * with step(), and clear the log again where creation or earlier frames would add lines. Handlers
 * run inside create(), destroy() or frame(), so a line's position shows when the world made the
 * call. Frame numbers start at 0 in a new world, and the timer and task expectations rely on that.
 */
#include "platform/engine/world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/context.h"
#include "platform/engine/services.h"

namespace pp {
namespace {

// Every test entity writes "<tag>:<handler>" here.
std::vector<std::string> g_log;
// Lines are appended in call order, so one vector comparison catches a missing, repeated or
// misplaced call.
void note(const std::string& tag, const char* what) {
  g_log.push_back(tag + ":" + what);
}

// ---- A small family of kinds: base -> middle -> leaf, and an unrelated one ----

struct t_base : kind<t_base> {
  static constexpr std::string_view kName = "t_base";
  std::string tag = "?";
  void on_create() { note(tag, "base.create"); }
  void on_step() { note(tag, "base.step"); }
};

// Declares no step of its own: the base's step must run exactly once.
struct t_middle : kind<t_middle, t_base> {
  static constexpr std::string_view kName = "t_middle";
  // Does not call the base version itself: the chain runs t_base's handler first and then this
  // one, so creating a t_middle logs base.create, then middle.create.
  void on_create() { note(tag, "middle.create"); }
};

// Its step chain has a gap, since t_base and t_leaf define on_step but t_middle does not. One step
// must log base.step and leaf.step once each, with nothing for the middle level.
struct t_leaf final : kind<t_leaf, t_middle> {
  static constexpr std::string_view kName = "t_leaf";
  void on_step() { note(tag, "leaf.step"); }
  void on_destroy() { note(tag, "leaf.destroy"); }
};

// Has no handlers at all, so its handler mask is zero and creating or destroying one logs nothing.
struct t_other final : kind<t_other> {
  static constexpr std::string_view kName = "t_other";
};

// noexcept handlers, in a base and in a derived kind.
struct t_noexcept : kind<t_noexcept> {
  static constexpr std::string_view kName = "t_noexcept";
  void on_create() noexcept { note("n", "create"); }
  void on_timer(int n) noexcept { note("n", ("timer" + std::to_string(n)).c_str()); }
};
// Defines a step alone and takes on_create and on_timer from its base, so one entity exercises
// noexcept handlers from both levels of the chain.
struct t_noexcept_child final : kind<t_noexcept_child, t_noexcept> {
  static constexpr std::string_view kName = "t_noexcept_child";
  void on_step() noexcept { note("n", "child.step"); }
};

// Records every phase it sees, to check the frame's order.
struct t_phases final : kind<t_phases> {
  static constexpr std::string_view kName = "t_phases";
  void on_begin_step() { note("p", "begin"); }
  void on_timer(int n) { note("p", ("timer" + std::to_string(n)).c_str()); }
  void on_pointer_pressed() { note("p", "pressed"); }
  void on_pointer_held() { note("p", "held"); }
  void on_pointer_released() { note("p", "released"); }
  // The log line carries the key's name, so Key::back reads "p:key_back" and a held Key::a reads
  // "p:hold_a".
  void on_key_pressed(Key k) { note("p", (std::string("key_") + key_name(k)).c_str()); }
  void on_key_held(Key k) { note("p", (std::string("hold_") + key_name(k)).c_str()); }
  void on_notification(const std::string& payload) { note("p", ("note_" + payload).c_str()); }
  void on_step() { note("p", "step"); }
  void on_end_step() { note("p", "end"); }
  void on_draw() { note("p", "draw"); }
  void on_draw_screen() { note("p", "screen"); }
};

// A hit number: its one-frame timer applies the damage.
struct t_hit final : kind<t_hit> {
  static constexpr std::string_view kName = "t_hit";
  // Points into the t_hitter that created this entity, so the hitter must still be alive when the
  // timer fires one frame later.
  double* target = nullptr;
  double number = 0;
  // A hit created during the step phase has missed that frame's timer phase, so a count of 1 makes
  // it fire in the next frame, ahead of that frame's steps.
  void on_create() { set_timer(0, 1); }
  void on_timer(int) {
    *target -= number;
    note("hit", "applied");
  }
};

// Creates a hit number during the each-frame phase, once.
struct t_hitter final : kind<t_hitter> {
  static constexpr std::string_view kName = "t_hitter";
  double heart = 3;
  bool fired = false;
  void on_step() {
    // Logged before the early return, so the second step still reports the heart value that the
    // hit has left behind.
    note("hitter", ("step heart=" + std::to_string(static_cast<int>(heart))).c_str());
    if (fired) return;
    fired = true;
    // The creator fills in target and number after on_create has already armed the timer. That is
    // early enough because the timer fires in a later phase, not inside create().
    if (auto* h = world().create<t_hit>().get()) {
      h->target = &heart;
      h->number = 1;
    }
  }
};

// Re-arms its own timer: fires every `period` frames.
struct t_metronome final : kind<t_metronome> {
  static constexpr std::string_view kName = "t_metronome";
  int period = 3;
  std::vector<int64_t> fired_at;
  // Uses the default period of 3, because the creator can change the field only after create() has
  // returned. A test that wants another period must arm timer 2 again.
  void on_create() { set_timer(2, period); }
  void on_timer(int) {
    fired_at.push_back(world().frame_number());
    // A timer fires once, so it is armed again here. Arming inside the timer phase counts from the
    // next one: a period of 1 gives one call per frame and does not fire again in the same phase.
    set_timer(2, period);
  }
};

// Destroys itself in the middle of its step and goes on to the end of it.
struct t_suicide final : kind<t_suicide> {
  static constexpr std::string_view kName = "t_suicide";
  void on_step() {
    // on_destroy runs inside this call, so "destroy" is logged before the lines below. The object
    // itself stays usable until the handler returns, though queries already miss it.
    destroy();
    note("s", world().exists<t_suicide>() ? "still found" : "gone");
    note("s", "ran to end");
  }
  // Must not appear in the log: by the end-step phase of the same frame the entity has already
  // been destroyed.
  void on_end_step() { note("s", "end after death"); }
  void on_destroy() { note("s", "destroy"); }
};

// Spawns one t_base during begin-step; the newcomer must skip the rest of that phase only.
struct t_spawner final : kind<t_spawner> {
  static constexpr std::string_view kName = "t_spawner";
  bool spawned = false;
  void on_begin_step() {
    if (spawned) return;
    spawned = true;
    // The newcomer logs its creation as "?" because the tag is set on the next line. Its later
    // step carries the tag "new", so the two calls can be told apart.
    auto h = world().create<t_base>();
    h->tag = "new";
  }
};

// Logs nothing but its drawing, which lets the drawing tests compare the whole log with a list of
// tags. Depth and visibility are set on the entity from outside.
struct t_drawn final : kind<t_drawn> {
  static constexpr std::string_view kName = "t_drawn";
  std::string tag;
  void on_draw() { note(tag, "draw"); }
};

class WorldTest : public ::testing::Test {
 protected:
  // Context and world refer to each other: the world is built from the context, and the context
  // gets the world's address in the body, once the world exists.
  WorldTest() : world(ctx) {
    ctx.world = &world;
    // The log is global and outlives a single test, so lines from an earlier test in the same
    // process have to be dropped here.
    g_log.clear();
  }
  template <class T>
  T* make(const std::string& tag = "", double x = 0, double y = 0) {
    T* e = world.create<T>(x, y).get();
    // Decided at compile time, so kinds without a tag, such as t_other, can be made with the same
    // helper. The tag arrives after on_create has run.
    if constexpr (requires { e->tag; }) e->tag = tag;
    return e;
  }
  // Runs one whole frame. Without an argument the input is empty, so pointer, key and notification
  // handlers stay silent.
  void step(const FrameInput& in = {}) { world.frame(in); }

  // Declared before the world on purpose: members are constructed in declaration order and
  // destroyed in reverse, so the context exists for the world's whole life.
  Ctx ctx;
  World world;
};

// ---- Handler chains ----

TEST_F(WorldTest, BaseHandlersRunFirstAndInheritedOnesOnce) {
  g_log.clear();
  auto* leaf = world.create<t_leaf>().get();
  leaf->tag = "L";
  step();
  // Creation ran with the default tag (the creator sets fields after create returns).
  EXPECT_EQ(g_log, (std::vector<std::string>{"?:base.create", "?:middle.create", "L:base.step",
                                             "L:leaf.step"}));
}

TEST_F(WorldTest, HandlerMasksFollowTheChain) {
  // A kind's mask is the union of its own handlers and those of its ancestors, with one bit per
  // handler however many levels define it.
  const uint32_t create = handler_bit(Handler::on_create), step = handler_bit(Handler::on_step),
                 destroy = handler_bit(Handler::on_destroy);
  // t_middle defines on_create and inherits the step, so it has both bits although it declares no
  // on_step.
  EXPECT_EQ(Kinds::info(t_middle::kind_id()).handlers, create | step);
  EXPECT_EQ(Kinds::info(t_leaf::kind_id()).handlers, create | step | destroy);
  EXPECT_EQ(Kinds::info(t_other::kind_id()).handlers, 0u);
  EXPECT_TRUE(Kinds::is_a(t_leaf::kind_id(), t_base::kind_id()));
  EXPECT_FALSE(Kinds::is_a(t_base::kind_id(), t_leaf::kind_id()));
}

TEST_F(WorldTest, NoexceptHandlersRunLikeAnyOther) {
  g_log.clear();
  // Armed before the first frame with a count of 1, so it fires in that frame's timer phase, ahead
  // of child.step.
  world.create<t_noexcept_child>().get()->set_timer(1, 1);
  step();
  EXPECT_EQ(g_log, (std::vector<std::string>{"n:create", "n:timer1", "n:child.step"}));
}

TEST(KindsDeathTest, ANameTakenByAnotherTypeStopsWithBothTypeNames) {
  EXPECT_TRUE(Kinds::declare("t_claimed", "pp::t_first"));
  EXPECT_TRUE(Kinds::declare("t_claimed", "pp::t_first"));  // the same type again is no clash
  // The statement runs in a child process, which is expected to stop with this message on stderr.
  // The two declarations above took place in this process and stay registered in it.
  EXPECT_DEATH(Kinds::declare("t_claimed", "pp::t_second"),
               "two entity kinds are named \"t_claimed\": pp::t_first and pp::t_second");
}

// ---- The frame's order ----

TEST_F(WorldTest, OneFrameRunsThePhasesInOrder) {
  auto* p = world.create<t_phases>().get();
  // A count of 1 makes the timer due in the very frame under test, so the timer phase shows up in
  // the sequence.
  p->set_timer(5, 1);
  // Drops anything logged during creation, so the expectation covers exactly one frame.
  g_log.clear();
  FrameInput in;
  // A press and a release can fall in the same frame. All three handlers then run, in the order
  // pressed, held, released.
  in.pointer_pressed = in.pointer_held = in.pointer_released = true;
  in.keys_pressed = {Key::back};
  in.keys_held = {Key::a};
  in.notifications = {"bonus"};
  step(in);
  EXPECT_EQ(g_log, (std::vector<std::string>{"p:begin", "p:timer5", "p:pressed", "p:held",
                                             "p:released", "p:key_back", "p:hold_a", "p:note_bonus",
                                             "p:step", "p:end", "p:draw", "p:screen"}));
}

TEST_F(WorldTest, InputHandlersRunOnlyWhenThereIsInput) {
  world.create<t_phases>();
  g_log.clear();
  step();
  EXPECT_EQ(g_log, (std::vector<std::string>{"p:begin", "p:step", "p:end", "p:draw", "p:screen"}));
}

// ---- Timers ----

TEST_F(WorldTest, HitNumberCreatedInStepAppliesBeforeTheNextStep) {
  // In frame 0 the step logs heart=3 and creates the hit. In frame 1 the timer phase takes 1 from
  // the heart before the step logs heart=2.
  auto* hitter = world.create<t_hitter>().get();
  step();
  step();
  EXPECT_EQ(g_log, (std::vector<std::string>{"hitter:step heart=3", "hit:applied",
                                             "hitter:step heart=2"}));
  EXPECT_EQ(hitter->heart, 2);
}

TEST_F(WorldTest, TimerFiresInTheNthFollowingTimerPhaseAndCanReArmItself) {
  struct Case {
    int period;
    std::vector<int64_t> expected;  // frame numbers seen inside the timer handler
  };
  // Period 3 fires in the third timer phase, which is frame 2, and again three frames later in
  // frame 5. Period 7 would first fire in frame 6, just after the six frames run here.
  for (const Case& c : {Case{1, {0, 1, 2, 3, 4, 5}}, Case{3, {2, 5}}, Case{7, {}}}) {
    world.destroy_all<t_metronome>();
    // The frame counter keeps rising from case to case, so recorded frames are compared relative
    // to this start.
    const int64_t start = world.frame_number();
    auto* m = world.create<t_metronome>().get();
    m->period = c.period;
    m->set_timer(2, c.period);  // created with the default; re-arm with this case's period
    for (int i = 0; i < 6; ++i) step();
    std::vector<int64_t> seen;
    for (int64_t f : m->fired_at) seen.push_back(f - start);
    EXPECT_EQ(seen, c.expected) << "period " << c.period;
  }
}

TEST_F(WorldTest, TimerSwitchedOffDoesNotFire) {
  auto* p = world.create<t_phases>().get();
  p->set_timer(0, 2);
  // A count of 0 switches the timer off, and a timer that is off reads as -1.
  p->set_timer(0, 0);
  EXPECT_EQ(p->timer(0), -1);
  g_log.clear();
  // The timer would have been due in the second frame, so three frames reach past the point where
  // it could have fired.
  step();
  step();
  step();
  EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "p:timer0"), 0);
}

// ---- Creation and destruction ----

TEST_F(WorldTest, EntityCreatedDuringAPhaseJoinsFromTheNextPhase) {
  world.create<t_spawner>();
  step();
  // Created in begin-step: its step runs in the same frame.
  EXPECT_EQ(g_log, (std::vector<std::string>{"?:base.create", "new:base.step"}));
}

TEST_F(WorldTest, DestroyedEntityRunsItsHandlerToTheEndAndNothingMore) {
  auto h = world.create<t_suicide>();
  step();
  EXPECT_EQ(g_log, (std::vector<std::string>{"s:destroy", "s:gone", "s:ran to end"}));
  // The handle turns empty although the handler was still running when the entity was destroyed,
  // and count() leaves the entity out too.
  EXPECT_FALSE(h);
  EXPECT_EQ(world.count<t_suicide>(), 0);
  step();  // collected: nothing more runs
  EXPECT_EQ(g_log.size(), 3u);
}

TEST_F(WorldTest, HandlesReadAsNoEntityOnceGoneEvenWhenTheSlotIsReused) {
  auto a = world.create<t_other>();
  // Destruction empties the handle at once, but the slot becomes reusable only after a frame has
  // run. The second create() may then get the same slot, and the old handle must not find the new
  // entity there.
  a->destroy();
  step();  // the slot is freed
  auto b = world.create<t_other>();
  EXPECT_FALSE(a);
  EXPECT_EQ(a.get(), nullptr);
  EXPECT_TRUE(b);
  EXPECT_FALSE(a == b);
}

TEST_F(WorldTest, RoomRestartForgetsEntitiesWithoutDestroyHandlersAndRebuildsInOrder) {
  int entered = 0;
  // A room is a name and a function that fills it. start() enters the first room straight away, so
  // the counter is 1 before any frame has run.
  world.set_rooms({{"first", [&](World& w) {
                      ++entered;
                      w.create<t_leaf>()->tag = "a";
                      w.create<t_other>();
                    }}});
  world.start();
  // A handle, not a pointer, since the entity is gone after the restart. It must read empty even
  // though the room builds another leaf with the same tag.
  auto old = world.first<t_leaf>()->handle();
  world.restart_room();
  EXPECT_EQ(entered, 1);  // applied at the end of the frame
  g_log.clear();
  step();
  EXPECT_EQ(entered, 2);
  EXPECT_FALSE(old);
  // Looks for the destroy line alone, because the log has other lines: the old leaf still stepped
  // in this frame and the new one logged its creation.
  EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "a:leaf.destroy"), 0);
  EXPECT_EQ(world.count<t_leaf>(), 1);
  EXPECT_EQ(world.count<t_other>(), 1);
}

TEST_F(WorldTest, RoomChangesAndRestartingTheGame) {
  std::vector<std::string> entered;
  int resets = 0;
  world.on_restart_game = [&] { ++resets; };
  world.set_rooms({{"init", [&](World&) { entered.push_back("init"); }},
                   {"play", [&](World&) { entered.push_back("play"); }}});
  // Enters "init". Each later request takes effect during the step that follows it, so the calls
  // are paired.
  world.start();
  world.next_room();
  step();
  // Goes back to the first room and runs on_restart_game once, whereas moving on to the next room
  // does not run it.
  world.restart_game();
  step();
  world.next_room();
  step();
  // There is no room to enter, so the list of entered rooms stays as it is and the world asks to
  // quit.
  world.next_room();  // past the last room
  step();
  EXPECT_EQ(entered, (std::vector<std::string>{"init", "play", "init", "play"}));
  EXPECT_EQ(resets, 1);
  EXPECT_TRUE(world.quit_requested());
}

// ---- Queries ----

TEST_F(WorldTest, QueriesOfABaseKindIncludeDerivedKinds) {
  make<t_base>("b", 100, 0);
  make<t_leaf>("l", 10, 0);
  make<t_middle>("m", 50, 0);
  make<t_other>();
  EXPECT_EQ(world.count<t_base>(), 3);
  EXPECT_EQ(world.count<t_middle>(), 2);
  EXPECT_EQ(world.count<t_leaf>(), 1);
  // Entity is the root of all kinds, so this count includes the unrelated t_other.
  EXPECT_EQ(world.count<Entity>(), 4);
  EXPECT_EQ(world.first<t_base>()->tag, "b");    // the oldest
  EXPECT_EQ(world.first<t_middle>()->tag, "l");  // leaf was created before middle
  // From x = 60 the distances are 10 to "m", 40 to "b" and 50 to "l".
  EXPECT_EQ(world.nearest<t_base>(60, 0)->tag, "m");
  // From x = 200 the closest entity overall is "b" at 100, but it is no t_middle. Among the rest,
  // "m" at distance 150 beats "l" at 190.
  EXPECT_EQ(world.nearest<t_middle>(200, 0)->tag, "m");
  EXPECT_EQ(world.first<t_leaf>()->tag, "l");
  // Takes the derived leaf with it, which leaves "b" as the one remaining t_base.
  world.destroy_all<t_middle>();
  EXPECT_EQ(world.count<t_base>(), 1);
  EXPECT_EQ(world.nearest<t_base>(0, 0)->tag, "b");
}

TEST_F(WorldTest, EachIsSafeAgainstCreationAndDestructionDuringTheLoop) {
  for (const char* t : {"a", "b", "c"}) make<t_base>(t);
  std::vector<std::string> visited;
  // The loop covers the entities present at its start and checks that each is still alive when its
  // turn comes. Newcomers are therefore left out and destroyed ones are passed over.
  world.each<t_base>([&](t_base& e) {
    visited.push_back(e.tag);
    if (e.tag == "a") {
      world.first<t_base>()->destroy();  // itself
      world.nearest<t_base>(0, 0);       // queries still work
      make<t_base>("new");               // not visited
    }
    // Destroys "b" itself, "c" and the "new" entity made during the first pass, which is why the
    // final count is 0.
    if (e.tag == "b") world.destroy_all<t_base>();  // c is skipped
  });
  EXPECT_EQ(visited, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(world.count<t_base>(), 0);
}

// Must never be created by a test: the queries are meant to run on a kind that has had no entity
// yet.
struct t_never final : kind<t_never> {
  static constexpr std::string_view kName = "t_never";
};

// Its kind is first used inside a loop over another kind.
struct t_latecomer final : kind<t_latecomer> {
  static constexpr std::string_view kName = "t_latecomer";
};

TEST_F(WorldTest, EachSurvivesTheFirstEntityOfANewKindBeingCreatedInside) {
  for (const char* t : {"a", "b"}) make<t_base>(t);
  std::vector<std::string> visited;
  world.each<t_base>([&](t_base& e) {
    visited.push_back(e.tag);
    // The first pass introduces a new kind while the loop over t_base is running; the second adds
    // another entity of it. Neither may disturb the loop or make it miss "b".
    world.create<t_latecomer>();
  });
  EXPECT_EQ(visited, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(world.count<t_latecomer>(), 2);
}

TEST_F(WorldTest, QueriesOfAKindNeverCreatedFindNothing) {
  EXPECT_FALSE(world.exists<t_never>());
  EXPECT_EQ(world.first<t_never>(), nullptr);
  EXPECT_EQ(world.nearest<t_never>(0, 0), nullptr);
  world.destroy_all<t_never>();
  int n = 0;
  world.each<t_never>([&](t_never&) { ++n; });
  EXPECT_EQ(n, 0);
}

TEST_F(WorldTest, CensusCountsEachEntityUnderItsOwnKind) {
  make<t_base>();
  make<t_leaf>();
  make<t_leaf>();
  auto gone = world.create<t_other>();
  // Leaves the census at once, with no frame in between, and a kind with no living entity is
  // omitted instead of being listed with 0.
  gone->destroy();
  // A leaf counts as a leaf alone, so t_base shows 1, whereas count<t_base>() would include
  // derived kinds.
  EXPECT_EQ(world.census(),
            (std::vector<std::pair<std::string, int>>{{"t_base", 1}, {"t_leaf", 2}}));
}

// ---- Freezing ----

TEST_F(WorldTest, FrozenEntitiesRunNothingAndAreNotFound) {
  auto keep = world.create<t_leaf>();
  keep->tag = "keep";
  auto cold = world.create<t_leaf>();
  cold->tag = "cold";
  // Taken while the handle still works, since it reads empty during the freeze. The comparison
  // after thawing shows that the same object came back, not a copy.
  auto* cold_ptr = cold.get();
  world.freeze_all_except({keep});
  g_log.clear();
  step();
  EXPECT_EQ(g_log, (std::vector<std::string>{"keep:base.step", "keep:leaf.step"}));
  EXPECT_EQ(world.count<t_leaf>(), 1);
  EXPECT_FALSE(cold);
  world.destroy_all<t_leaf>();  // bulk destruction spares the frozen one
  // The entity spared from the freeze is the one that bulk destruction finds, so it is gone while
  // the frozen one survives.
  EXPECT_FALSE(keep);
  world.unfreeze_all();
  EXPECT_EQ(cold.get(), cold_ptr);
  EXPECT_EQ(world.count<t_leaf>(), 1);
}

TEST_F(WorldTest, FrozenTimersWaitAndUnfreezeOfOneKind) {
  auto* m = world.create<t_metronome>().get();
  m->period = 1;
  // Replaces the count of 3 set in on_create, so without the freeze the timer would fire in the
  // very next frame.
  m->set_timer(2, 1);
  auto other = world.create<t_other>();
  // An empty list of exceptions freezes every entity.
  world.freeze_all_except({});
  step();
  step();
  EXPECT_TRUE(m->fired_at.empty());
  // The timer did not count down during the two frozen frames. Its one remaining frame passes in
  // the next step, giving exactly one firing.
  world.unfreeze_kind<t_metronome>();
  step();
  EXPECT_EQ(m->fired_at.size(), 1u);
  EXPECT_FALSE(other);
  // A handle to a frozen entity reads empty but still identifies it, so it can be used to thaw
  // that entity.
  world.unfreeze(other);
  EXPECT_TRUE(other);
}

// ---- Drawing order ----

TEST_F(WorldTest, DrawOrderIsHigherDepthFirstThenCreationOrder) {
  struct Case {
    const char* tag;
    double depth;
  };
  std::vector<t_drawn*> drawn;
  for (const Case& c : {Case{"a", 0}, Case{"b", 10}, Case{"c", 0}, Case{"d", -5}}) {
    auto* d = world.create<t_drawn>().get();
    d->tag = c.tag;
    d->depth = c.depth;
    drawn.push_back(d);
  }
  // Left out of the drawing altogether; its depth of -5 would otherwise have put it last.
  drawn[3]->visible = false;
  step();
  EXPECT_EQ(g_log, (std::vector<std::string>{"b:draw", "a:draw", "c:draw"}));
  g_log.clear();
  drawn[0]->depth = 20;  // takes effect at the next drawing
  step();
  EXPECT_EQ(g_log, (std::vector<std::string>{"a:draw", "b:draw", "c:draw"}));
}

// The drawing order is kept from frame to frame: newcomers are merged into it, the destroyed
// leave it, and a room change forgets it.
TEST_F(WorldTest, DrawOrderFollowsNewcomersDeparturesAndDepthChanges) {
  // Hides the fixture's make() inside this test, because here the depth matters and the position
  // does not.
  auto make = [&](const char* tag, double depth) {
    auto* d = world.create<t_drawn>().get();
    d->tag = tag;
    d->depth = depth;
    return d;
  };
  t_drawn* a = make("a", 5);
  t_drawn* b = make("b", 1);
  step();
  g_log.clear();
  make("c", 3);  // between the two
  b->destroy();
  step();
  EXPECT_EQ(g_log, (std::vector<std::string>{"a:draw", "c:draw"}));
  g_log.clear();
  make("d", 3);  // equal depth: the newer in front
  // Moves the entity from the front of the order to the end, since c and d both have depth 3.
  a->depth = -1;
  step();
  EXPECT_EQ(g_log, (std::vector<std::string>{"c:draw", "d:draw", "a:draw"}));
}

// Hiding, freezing and showing again without a change of depth, and drawing again with nothing
// changed, keep every entity in its place.
TEST_F(WorldTest, DrawOrderSurvivesHidingFreezingAndQuietFrames) {
  std::vector<t_drawn*> d;
  for (const char* tag : {"a", "b", "c", "d"}) {
    d.push_back(world.create<t_drawn>().get());
    d.back()->tag = tag;
    d.back()->depth = 2;  // all equal: creation order
  }
  // Begins in front of the others although it was created last, because a higher depth is drawn
  // earlier.
  d[3]->depth = 7;
  struct Frame {
    const char* what;
    std::function<void()> change;
    std::vector<std::string> drawn;
  };
  // The rows build on one another: each change is applied to the state left by the rows before it,
  // so they cannot be reordered or run alone.
  const std::vector<Frame> frames = {
      {"first", [] {}, {"d:draw", "a:draw", "b:draw", "c:draw"}},
      {"quiet", [] {}, {"d:draw", "a:draw", "b:draw", "c:draw"}},
      {"hide b", [&] { d[1]->visible = false; }, {"d:draw", "a:draw", "c:draw"}},
      {"quiet", [] {}, {"d:draw", "a:draw", "c:draw"}},
      {"show b, freeze c",
       [&] {
         d[1]->visible = true;
         // Freezes "c", the one entity not listed. It is absent from this drawing without having
         // been hidden or moved.
         world.freeze_all_except({d[0]->ref(), d[1]->ref(), d[3]->ref()});
       },
       {"d:draw", "a:draw", "b:draw"}},
      {"thaw, d among the others",
       [&] {
         world.unfreeze_all();
         // With all depths equal again, creation order decides, so "d" goes from first place to
         // last.
         d[3]->depth = 2;
       },
       {"a:draw", "b:draw", "c:draw", "d:draw"}},
      {"a moves and hides at once, then back",
       [&] {
         // The depth changes while the entity is hidden, so no drawing shows it at depth 1. When
         // it returns at depth 2 it must still come first.
         d[0]->depth = 1;
         d[0]->visible = false;
       },
       {"b:draw", "c:draw", "d:draw"}},
      {"a back",
       [&] {
         d[0]->depth = 2;
         d[0]->visible = true;
       },
       {"a:draw", "b:draw", "c:draw", "d:draw"}},
  };
  for (const Frame& f : frames) {
    g_log.clear();
    f.change();
    step();
    EXPECT_EQ(g_log, f.drawn) << f.what;
  }
}

struct t_drawn_killer final : kind<t_drawn_killer> {
  static constexpr std::string_view kName = "t_drawn_killer";
  // A handle instead of a pointer: it reads empty once the victim is destroyed, so later drawings
  // skip the second destroy() and never touch freed memory.
  Handle<t_drawn> victim;
  void on_draw() {
    note("killer", "draw");
    if (victim) victim->destroy();
  }
};

// An entity destroyed by a draw handler was in this frame's list; the next drawing must not
// reach it once it is freed.
TEST_F(WorldTest, EntityDestroyedWhileDrawingLeavesTheNextDrawing) {
  auto* killer = world.create<t_drawn_killer>().get();
  // Puts the killer ahead of the other two, so its draw handler runs while the victim is still
  // waiting for its turn.
  killer->depth = 10;
  auto victim = world.create<t_drawn>();
  victim->tag = "victim";
  auto* other = world.create<t_drawn>().get();
  other->tag = "other";
  killer->victim = victim;
  step();  // the victim is destroyed before its turn
  EXPECT_EQ(g_log, (std::vector<std::string>{"killer:draw", "other:draw"}));
  g_log.clear();
  step();
  step();
  EXPECT_EQ(g_log,
            (std::vector<std::string>{"killer:draw", "other:draw", "killer:draw", "other:draw"}));
}

// Seeded random changes between frames (depths out of a few values, so many are equal,
// visibility, freezing, creation and destruction): each drawing must be the order a full sort
// by depth, then creation, gives.
TEST_F(WorldTest, DrawOrderMatchesAFullSortUnderRandomChanges) {
  // A fixed seed makes the run repeatable: the standard defines this generator's output, so a
  // failing frame number points to the same state again.
  std::mt19937 rng(27);
  // Gives a number from 0 to n - 1. n must be positive, which is why callers that pass the list's
  // size check for an empty list first.
  auto pick = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  struct Live {
    Handle<t_drawn> h;
    int n;  // creation number
  };
  std::vector<Live> live;
  // Serves as both tag and creation number, so ties in depth can be settled without asking the
  // world.
  int made = 0;
  bool frozen = false;
  auto create = [&] {
    auto h = world.create<t_drawn>();
    h->tag = std::to_string(made);
    h->depth = pick(5);
    live.push_back({h, made++});
  };
  for (int i = 0; i < 40; ++i) create();
  for (int frame = 0; frame < 300; ++frame) {
    // Makes zero to five changes before a frame, so some drawings follow no change and others
    // follow several at once.
    for (int k = pick(6); k > 0; --k) {
      switch (pick(6)) {
        case 0:
          create();
          break;
        case 1:  // a frozen one reads as gone: it is thawed instead
          if (!live.empty()) {
            const auto i = static_cast<size_t>(pick(static_cast<int>(live.size())));
            // Destroyed entities are erased from the list right away, so an empty handle found
            // here can only mean a frozen one.
            if (live[i].h) {
              live[i].h->destroy();
              live.erase(live.begin() + static_cast<std::ptrdiff_t>(i));
            } else {
              world.unfreeze(live[i].h);
            }
          }
          break;
        case 2:
          // The handle is tested first, since a frozen entity cannot be reached through it. Each
          // reachable one then has a one in eight chance of a new depth, which may equal the old
          // one.
          for (Live& l : live)
            if (l.h && pick(8) == 0) l.h->depth = pick(5);
          break;
        case 3:
          for (Live& l : live)
            if (l.h && pick(8) == 0) l.h->visible = !l.h->visible;
          break;
        case 4:
          if (frozen) {
            world.unfreeze_all();
          } else if (live.size() >= 2) {
            // Keeps the oldest entity and one from the middle of the list. With exactly two
            // entities these are both of them, and nothing is frozen.
            world.freeze_all_except({live[0].h, live[live.size() / 2].h});
          }
          // Chooses between freezing and thawing for the next time and does not describe single
          // entities: while it is true, newly created or individually thawed ones are live.
          frozen = !frozen;
          break;
        default:
          break;  // a quiet frame
      }
    }
    // Sorting the tuples ascending gives the wanted order: the negated depth puts higher depths
    // first and the creation number breaks ties. That number is unique, so the tag never decides
    // and is merely carried along.
    std::vector<std::tuple<double, int, std::string>> expected;
    for (const Live& l : live)
      if (l.h && l.h->visible) expected.emplace_back(-l.h->depth, l.n, l.h->tag);
    std::sort(expected.begin(), expected.end());
    std::vector<std::string> want;
    for (const auto& [depth, n, tag] : expected) want.push_back(tag + ":draw");
    g_log.clear();
    step();
    // Stops at the first wrong frame, so the reported number is where the order first went astray.
    ASSERT_EQ(g_log, want) << "frame " << frame;
  }
}

// ---- Handles ----

TEST_F(WorldTest, HandleCastChecksTheKind) {
  struct Case {
    const char* made;
    EntityRef ref;
    bool as_base, as_middle, as_leaf, as_other;
  };
  const Handle<t_leaf> leaf = world.create<t_leaf>();
  const Handle<t_middle> middle = world.create<t_middle>();
  const Handle<t_base> base = world.create<t_base>();
  const Handle<t_other> other = world.create<t_other>();
  auto gone = world.create<t_leaf>();
  gone->destroy();
  // The handles convert to the untyped EntityRef, so handle_cast has to find the kind at run time.
  // A cast succeeds for the entity's own kind and its ancestors, and gives an empty handle for a
  // destroyed or empty reference.
  for (const Case& c : {Case{"leaf", leaf, true, true, true, false},
                        Case{"middle", middle, true, true, false, false},
                        Case{"base", base, true, false, false, false},
                        Case{"other", other, false, false, false, true},
                        Case{"destroyed", gone, false, false, false, false},
                        Case{"empty", EntityRef(), false, false, false, false}}) {
    EXPECT_EQ(bool(handle_cast<t_base>(c.ref)), c.as_base) << c.made;
    EXPECT_EQ(bool(handle_cast<t_middle>(c.ref)), c.as_middle) << c.made;
    EXPECT_EQ(bool(handle_cast<t_leaf>(c.ref)), c.as_leaf) << c.made;
    EXPECT_EQ(bool(handle_cast<t_other>(c.ref)), c.as_other) << c.made;
  }
  const Handle<t_base> up = leaf;  // an upcast needs no cast
  EXPECT_EQ(up.get(), leaf.get());
  EXPECT_EQ(handle_cast<t_leaf>(up).get(), leaf.get());
}

TEST_F(WorldTest, HandleCastOfAFrozenEntityKeepsItForWhenItThaws) {
  const EntityRef ref = world.create<t_leaf>();
  world.freeze_all_except({});
  // The cast checks the kind even though the reference reads as empty, and the result keeps
  // pointing at the entity instead of turning into a permanently empty handle.
  const Handle<t_base> cast = handle_cast<t_base>(ref);
  EXPECT_FALSE(cast);
  world.unfreeze_all();
  EXPECT_TRUE(cast);
  // Thawing does not make a wrong cast succeed: the entity is a t_leaf and no t_other.
  EXPECT_FALSE(handle_cast<t_other>(ref));
}

TEST_F(WorldTest, EmptyHandleDereferenceStopsInDebugBuilds) {
#ifdef NDEBUG
  GTEST_SKIP() << "release builds do not check";
#else
  // In this style the child process starts the test program again and runs this test up to the
  // death statement, so the lines before it execute there as well.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  auto h = world.create<t_base>();
  h->destroy();
  EXPECT_DEATH((void)h->tag, "empty Handle<t_base> used, called from:");
  // A handle that never referred to anything is stopped in the same way as one whose entity was
  // destroyed, and the message names the handle's kind.
  EXPECT_DEATH((void)(*Handle<t_other>()).x, "empty Handle<t_other> used");
#endif
}

// ---- Single kinds ----

struct RecordingMessages final : Messages {
  std::vector<std::string> modal;
  void show(const std::string& text, bool is_modal) override {
    if (is_modal) modal.push_back(text);
  }
  double prompt_number(const std::string&, double def) override { return def; }
};

struct t_refused : kind<t_refused> {
  static constexpr std::string_view kName = "t_refused";
  // While one of this kind lives, another create() returns an empty handle and on_create does not
  // run.
  static constexpr Single kSingle = Single::refuse;
  void on_create() { note("refused", "create"); }
};
// A derived kind is single too: it is a t_refused.
struct t_refused_child final : kind<t_refused_child, t_refused> {
  static constexpr std::string_view kName = "t_refused_child";
};
struct t_warned final : kind<t_warned> {
  static constexpr std::string_view kName = "t_warned";
  // Unlike refuse, the second entity is still created and its on_create runs; a modal message is
  // shown in addition.
  static constexpr Single kSingle = Single::warn;
  void on_create() { note("warned", "create"); }
};

TEST_F(WorldTest, ASecondOfASingleKindIsRefusedOrWarnedAbout) {
  RecordingMessages messages;
  ctx.messages = &messages;
  // The state of the first entity at the moment the second is requested; none means that nothing
  // was created before.
  enum class First { none, live, frozen, destroyed };
  struct Case {
    const char* what;
    EntityRef (*make)(World&);
    First first;
    bool created;
    std::vector<std::string> log;  // of the second creation
    std::vector<std::string> modal;
  };
  auto refused = [](World& w) -> EntityRef { return w.create<t_refused>(); };
  auto refused_child = [](World& w) -> EntityRef { return w.create<t_refused_child>(); };
  auto warned = [](World& w) -> EntityRef { return w.create<t_warned>(); };
  auto many = [](World& w) -> EntityRef { return w.create<t_base>(); };
  const std::vector<std::string> none;
  // Compared as a whole with the text shown, so a change of wording or of the kind's name breaks
  // the two warning cases.
  const std::string too_many = "baj van, túl sok t_warned van.:(";
  const Case cases[] = {
      {"refuse, none yet", refused, First::none, true, {"refused:create"}, none},
      {"refuse, one lives", refused, First::live, false, none, none},
      {"refuse, one is frozen", refused, First::frozen, false, none, none},
      {"refuse, one was destroyed", refused, First::destroyed, true, {"refused:create"}, none},
      {"refuse, a derived one lives", refused_child, First::live, false, none, none},
      {"warn, none yet", warned, First::none, true, {"warned:create"}, none},
      {"warn, one lives", warned, First::live, true, {"warned:create"}, {too_many}},
      {"warn, one is frozen", warned, First::frozen, true, {"warned:create"}, {too_many}},
      {"unrestricted", many, First::live, true, {"?:base.create"}, none},
  };
  // Its entry function creates nothing, so restarting this room leaves an empty world for the next
  // case.
  world.set_rooms({{"empty", [](World&) {}}});
  world.start();
  for (const Case& c : cases) {
    world.restart_room();
    // The restart takes effect at the end of a frame, so this step is what removes the previous
    // case's entities.
    step();
    EntityRef first;
    if (c.first != First::none) first = c.make(world);
    // A frozen entity is not found by queries but still counts as the single one, so the second
    // creation is refused or warned about.
    if (c.first == First::frozen) world.freeze_all_except({});
    // Destruction frees the place at once: the second creation succeeds without a frame in
    // between.
    if (c.first == First::destroyed) first.get()->destroy();
    // Drops what the first creation logged or showed, so the expectations are about the second one
    // alone.
    g_log.clear();
    messages.modal.clear();
    const EntityRef second = c.make(world);
    EXPECT_EQ(bool(second), c.created) << c.what;
    EXPECT_EQ(g_log, c.log) << c.what;
    EXPECT_EQ(messages.modal, c.modal) << c.what;
    world.unfreeze_all();
  }
}

// ---- Tasks: after() and every() ----

// Notes "<frame> <label>" for its timers and its tasks.
struct t_tasker final : kind<t_tasker> {
  static constexpr std::string_view kName = "t_tasker";
  std::string tag = "t";
  void mark(const std::string& label) {
    note(tag, (std::to_string(world().frame_number()) + " " + label).c_str());
  }
  // The closure holds a bare pointer to this entity and its own copy of the label. That relies on
  // tasks being dropped with their entity, since a call after the entity is freed would use dead
  // memory.
  std::function<void()> mark_of(const std::string& label) {
    return [this, label] { mark(label); };
  }
  void on_timer(int n) { mark("timer" + std::to_string(n)); }
};

TEST_F(WorldTest, TasksRunInTheTimerPhaseLikeTheNumberedTimers) {
  struct Case {
    const char* what;
    void (*arm)(t_tasker&);
    std::vector<std::string> expected;  // over six frames
  };
  const Case cases[] = {
      {"after 1", [](t_tasker& t) { t.after(1, t.mark_of("a")); }, {"t:0 a"}},
      {"after 3", [](t_tasker& t) { t.after(3, t.mark_of("a")); }, {"t:2 a"}},
      {"after 0 counts as 1", [](t_tasker& t) { t.after(0, t.mark_of("a")); }, {"t:0 a"}},
      {"every 3", [](t_tasker& t) { t.every(3, t.mark_of("e")); }, {"t:2 e", "t:5 e"}},
      {"every 1",
       [](t_tasker& t) { t.every(1, t.mark_of("e")); },
       {"t:0 e", "t:1 e", "t:2 e", "t:3 e", "t:4 e", "t:5 e"}},
      {"in arming order, after the numbered timers",
       [](t_tasker& t) {
         // The numbered timer is armed between the two tasks yet is expected first: an entity's
         // numbered timers run before its tasks, and tasks due in the same frame run in the order
         // they were armed.
         t.after(2, t.mark_of("first"));
         t.set_timer(4, 2);
         t.after(2, t.mark_of("second"));
       },
       {"t:1 timer4", "t:1 first", "t:1 second"}},
  };
  for (const Case& c : cases) {
    world.destroy_all<t_tasker>();
    // Lets the entities destroyed above be collected before the start frame is read.
    step();
    const int64_t start = world.frame_number();
    auto t = world.create<t_tasker>();
    c.arm(*t);
    g_log.clear();
    for (int i = 0; i < 6; ++i) step();
    std::vector<std::string> seen;
    for (const std::string& line : g_log) {
      const size_t space = line.find(' ');
      // Turns absolute frames into ones relative to the start. The tag is one letter, so the
      // number begins at index 2: with a start of 8, "t:10 a" has its space at 4, yields 10 and
      // becomes "t:2 a".
      const int64_t frame = std::stoll(line.substr(2, space - 2)) - start;
      seen.push_back(line.substr(0, 2) + std::to_string(frame) + line.substr(space));
    }
    EXPECT_EQ(seen, c.expected) << c.what;
  }
}

TEST_F(WorldTest, TasksArmedInTheTimerPhaseWaitForTheNextOne) {
  // Created first, so its turn in the timer phase comes before that of the entity below.
  auto older = world.create<t_tasker>();
  older->tag = "older";
  auto t = world.create<t_tasker>();
  t_tasker* p = t.get();
  p->after(1, [p, o = older.get()] {
    p->mark("outer");
    // Armed while the timer phase of frame 0 is running, so its count of 1 ends in frame 1. The
    // innermost task is then armed in frame 1 with a count of 2 and runs in frame 3.
    p->after(1, [p] {
      p->mark("inner");
      p->after(2, p->mark_of("innermost"));
    });
    // The older entity has had its turn in this phase already, so the task runs in frame 1, ahead
    // of "inner" because of the creation order.
    o->after(1, o->mark_of("armed on an older entity"));
  });
  for (int i = 0; i < 5; ++i) step();
  EXPECT_EQ(g_log, (std::vector<std::string>{"t:0 outer", "older:1 armed on an older entity",
                                             "t:1 inner", "t:3 innermost"}));
}

TEST_F(WorldTest, FrozenTasksWaitAndDestroyedOrForgottenOnesNeverRun) {
  world.set_rooms({{"room", [](World&) {}}});
  world.start();
  auto frozen = world.create<t_tasker>();
  frozen->tag = "frozen";
  // Frozen during frames 0 to 2, the task has both of its frames left at the thaw. They pass in
  // frames 3 and 4, so it runs in frame 4.
  frozen->after(2, frozen->mark_of("a"));
  auto dies = world.create<t_tasker>();
  dies->tag = "dies";
  dies->after(1, dies->mark_of("never"));
  dies->destroy();
  auto self_destroying = world.create<t_tasker>();
  self_destroying->tag = "self";
  t_tasker* s = self_destroying.get();
  int runs = 0;
  s->every(1, [s, &runs] {
    s->mark("run");
    // The second run is in frame 1. Destroying the entity from inside its own task ends the
    // repetition and also drops the task below, which was due in frame 2.
    if (++runs == 2) s->destroy();
  });
  s->after(3, s->mark_of("never"));
  world.freeze_all_except({self_destroying});
  for (int i = 0; i < 3; ++i) step();
  world.unfreeze_all();
  for (int i = 0; i < 3; ++i) step();
  EXPECT_EQ(g_log, (std::vector<std::string>{"self:0 run", "self:1 run", "frozen:4 a"}));

  auto forgotten = world.create<t_tasker>();
  // Due in the second frame from here, while the restart removes the entity at the end of the
  // first.
  forgotten->every(2, forgotten->mark_of("never"));
  world.restart_room();  // at the end of the next frame, before the task is due
  g_log.clear();
  for (int i = 0; i < 3; ++i) step();
  EXPECT_TRUE(g_log.empty());
}

TEST_F(WorldTest, CancelStopsATaskEvenFromInsideIt) {
  auto t = world.create<t_tasker>();
  t_tasker* p = t.get();
  auto other = world.create<t_tasker>();
  const TaskId cancelled = p->after(2, p->mark_of("cancelled"));
  const TaskId elsewhere = p->after(2, p->mark_of("another entity's cancel does nothing"));
  TaskId repeating = TaskId::none;
  // The closure needs its own task id, which is known only after every() returns. It captures the
  // variable by reference and reads it when the task runs, by which time the assignment is done.
  repeating = p->every(1, [p, &repeating] {
    p->mark("every");
    // Cancelling from inside lets the current run finish, so frames 0 and 1 are logged and frames
    // 2 and 3 are not.
    if (p->world().frame_number() == 1) p->cancel(repeating);
  });
  p->cancel(cancelled);
  // Accepted as a request to cancel nothing, so a variable that never received a task can be
  // passed.
  p->cancel(TaskId::none);
  // A task can be cancelled only through the entity that armed it, so this one still runs in frame
  // 1. It comes before "every" there because it was armed earlier.
  other->cancel(elsewhere);
  for (int i = 0; i < 4; ++i) step();
  EXPECT_EQ(g_log, (std::vector<std::string>{
                       "t:0 every", "t:1 another entity's cancel does nothing", "t:1 every"}));
}

}  // namespace
}  // namespace pp
