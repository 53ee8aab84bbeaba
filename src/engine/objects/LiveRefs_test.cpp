#include "engine/objects/LiveRefs.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/objects/SceneObject.h"
#include "engine/objects/Script.h"

namespace engine {
namespace LiveRefs_test {

struct Member : Script {
    std::string name;
    std::function<void()> onAdvance;
};

struct World {
    LiveRefs<Member> live;
    std::vector<std::string> advanced;

    Member* Make(const std::string& name) {
        Member* m = SceneObject::Create(name)->AddComponent<Member>();
        m->name = name;
        live.Add(m);
        return m;
    }
    void Pass() {
        live.ForEachLive([this](Member& m) {
            advanced.push_back(m.name);
            if (m.onAdvance) m.onAdvance();
        });
    }
};

// A pass reaches the members there when it began, in order; one added during the pass waits for the next,
// a destroyed one is skipped and dropped, and a removed one is not reached again.
TEST(LiveRefsTest, APassReachesTheLiveMembersItBeganWith) {
    World w;
    Member* a = w.Make("a");
    Member* b = w.Make("b");
    Member* c = w.Make("c");
    a->onAdvance = [&w] { w.Make("late"); };
    SceneObject::DestroyImmediate(b->Owner());
    w.Pass();
    EXPECT_EQ(w.advanced, (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(w.live.size(), 3u);

    a->onAdvance = nullptr;
    w.live.Remove(c);
    w.advanced.clear();
    w.Pass();
    EXPECT_EQ(w.advanced, (std::vector<std::string>{"a", "late"}));
}

// A member that removes the others while it is advanced ends the pass there: nothing past the list's new
// end is read.
TEST(LiveRefsTest, RemovingMembersDuringAPassStopsAtTheListsEnd) {
    World w;
    Member* a = w.Make("a");
    Member* b = w.Make("b");
    Member* c = w.Make("c");
    a->onAdvance = [&w, b, c] {
        w.live.Remove(b);
        w.live.Remove(c);
    };
    w.Pass();
    EXPECT_EQ(w.advanced, (std::vector<std::string>{"a"}));
    EXPECT_EQ(w.live.size(), 1u);
}

}  // namespace LiveRefs_test
}  // namespace engine
