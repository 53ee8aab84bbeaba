/*
 * Pins down what callers may rely on from Delegate and DelegateTarget: when two delegates are
 * equal and hash alike, how each kind of binding is called, and what happens once a target is dead
 * or nothing was bound. Small local types act as Ref-held or weakly held targets, and counters
 * show whether a call arrived. For a dead or unbound delegate, Invoke must throw while TryInvoke
 * returns false.
 */
#include "engine/events/Delegate.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace engine {
namespace Delegate_test {

struct Target : Object {
    int hits = 0;
    void Hit(int v) { hits += v; }
    void Miss(int) {}
    int Twice(int v) const { return 2 * v; }
    virtual void Poke(int v) { hits += v; }
};

struct Derived : Target {
    // The factor of 100 makes the override show in hits: Poke(1) adds 100 here but 1 in the base.
    void Poke(int v) override { hits += 100 * v; }
};

// Shared objects can be plain classes; they only need a weak_ptr.
struct Plain {
    int hits = 0;
    void Hit(int v) { hits += v; }
};

// Keeps its value between tests, so a test that checks it must reset it first.
int g_freeCalls = 0;
void FreeA(int v) { g_freeCalls += v; }
void FreeB(int) {}

using D = Delegate<void(int)>;

TEST(DelegateTest, EqualityFollowsTargetAndMethod) {
    auto t1 = std::make_unique<Target>();
    auto t2 = std::make_unique<Target>();
    auto derived = std::make_unique<Derived>();
    Ref<Target> r1 = t1.get();
    Ref<Target> r2 = t2.get();
    Ref<Derived> rd = derived.get();
    Ref<Target> deadRef;
    {
        auto gone = std::make_unique<Target>();
        // The Ref outlives its object, which dies at the closing brace, so the row using it must
        // compare by the stored identity alone.
        deadRef = gone.get();
    }
    auto shared1 = std::make_shared<Plain>();
    auto shared2 = std::make_shared<Plain>();
    auto sharedTarget = std::make_shared<Target>();
    // The temporary shared_ptr was the only owner, so both weak pointers have expired before a
    // delegate is built. SetWeak can't lock them and leaves the identity null, so only the owner
    // comparison tells the two apart.
    std::weak_ptr<Plain> expired1 = std::make_shared<Plain>();
    std::weak_ptr<Plain> expired2 = std::make_shared<Plain>();

    auto lambda = [](int) {};
    D closure = D::FromClosure([](int) {});
    D closureCopy = closure;

    struct Case {
        const char* name;
        D a;
        D b;
        bool equal;
    };
    // Equality looks at kind, identity and stored pointer bytes. So Ref and weak_ptr bindings to
    // one object differ by kind, and the virtual row needs both method pointers to store the same
    // bytes. Twice returns int yet binds to void(int); the result is discarded.
    const std::vector<Case> cases = {
        {"same Ref and method", D(r1, &Target::Hit), D(r1, &Target::Hit), true},
        {"raw this and Ref to the same object", D(t1.get(), &Target::Hit), D(r1, &Target::Hit), true},
        {"different method", D(r1, &Target::Hit), D(r1, &Target::Miss), false},
        {"different target", D(r1, &Target::Hit), D(r2, &Target::Hit), false},
        {"const method", D(r1, &Target::Twice), D(r1, &Target::Twice), true},
        {"const and non-const method", D(r1, &Target::Twice), D(r1, &Target::Hit), false},
        {"inherited method through a derived handle", D(rd, &Target::Hit), D(Ref<Target>(rd), &Target::Hit), true},
        {"virtual method through a derived handle", D(rd, &Derived::Poke), D(Ref<Target>(rd), &Target::Poke), true},
        {"dead target still equals itself", D(deadRef, &Target::Hit), D(deadRef, &Target::Hit), true},
        {"same weak target and method", D(std::weak_ptr<Plain>(shared1), &Plain::Hit), D(shared1, &Plain::Hit), true},
        {"different weak target", D(shared1, &Plain::Hit), D(shared2, &Plain::Hit), false},
        {"same expired weak target", D(expired1, &Plain::Hit), D(expired1, &Plain::Hit), true},
        {"different expired weak targets", D(expired1, &Plain::Hit), D(expired2, &Plain::Hit), false},
        {"Ref and weak_ptr to one object", D(Ref<Target>(sharedTarget.get()), &Target::Hit),
         D(sharedTarget, &Target::Hit), false},
        {"same free function", D(&FreeA), D(FreeA), true},
        {"different free functions", D(&FreeA), D(&FreeB), false},
        {"free function and closure calling it", D(&FreeA), D::FromClosure([](int v) { FreeA(v); }), false},
        {"closure and its copy", closure, closureCopy, true},
        {"one lambda bound twice", D(lambda), D(lambda), false},
        {"unbound and unbound", D(), D(), true},
        {"unbound and bound", D(), D(&FreeA), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a == c.b, c.equal) << c.name;
        EXPECT_EQ(c.b == c.a, c.equal) << c.name;
        if (c.equal) {
            // Checked only for equal pairs, because unequal ones may collide: the two expired weak
            // targets share a null identity, kind and method bytes, so they hash alike without
            // being equal.
            EXPECT_EQ(std::hash<D>{}(c.a), std::hash<D>{}(c.b)) << c.name;
        }
    }
}

TEST(DelegateTest, RebuiltDelegateIsFoundInHashSet) {
    auto t = std::make_unique<Target>();
    std::unordered_set<D> set;
    // Stored from a raw pointer but looked up through a Ref; the raw-pointer constructor wraps its
    // argument in a Ref, so both match.
    set.insert(D(t.get(), &Target::Hit));
    set.insert(D(&FreeA));
    EXPECT_EQ(set.count(D(Ref<Target>(t.get()), &Target::Hit)), 1u);
    EXPECT_EQ(set.count(D(&FreeA)), 1u);
    EXPECT_EQ(set.count(D(t.get(), &Target::Miss)), 0u);
}

TEST(DelegateTest, InvokeCallsEachKind) {
    auto t = std::make_unique<Derived>();
    auto plain = std::make_shared<Plain>();
    int closureCalls = 0;
    g_freeCalls = 0;

    D(t.get(), &Target::Hit).Invoke(3);
    EXPECT_EQ(t->hits, 3);
    // Virtual dispatch happens through the stored pointer.
    D(Ref<Target>(t.get()), &Target::Poke)(1);
    // 3 from Hit plus 100 from the override; the base Poke would have left 4.
    EXPECT_EQ(t->hits, 103);
    D(plain, &Plain::Hit).Invoke(4);
    EXPECT_EQ(plain->hits, 4);
    D(&FreeA).Invoke(5);
    EXPECT_EQ(g_freeCalls, 5);
    D([&closureCalls](int v) { closureCalls += v; }).Invoke(6);
    EXPECT_EQ(closureCalls, 6);

    Delegate<int(int)> twice(Ref<Target>(t.get()), &Target::Twice);
    EXPECT_EQ(twice.Invoke(21), 42);
    EXPECT_EQ(twice.TryCall(4), std::optional<int>(8));
}

TEST(DelegateTest, CopiesShareOneClosure) {
    // The count lives in the shared payload: the call through counter makes n 1, the call through
    // copy makes it 2 and throws. With a closure per copy, each n would stop at 1.
    D counter = D::FromClosure([n = 0](int) mutable {
        if (++n == 2) throw std::runtime_error("second call");
    });
    D copy = counter;
    counter.Invoke(0);
    EXPECT_THROW(copy.Invoke(0), std::runtime_error);
}

TEST(DelegateTest, ArgumentsPassByReferenceWhenTheSignatureSaysSo) {
    // Args is std::string& here, so forwarding carries the reference through to the lambda, which
    // edits the caller's text.
    Delegate<void(std::string&)> append = [](std::string& s) { s += "!"; };
    std::string text = "hi";
    append.Invoke(text);
    EXPECT_EQ(text, "hi!");
}

TEST(DelegateTest, DeadRefTargetDoesNothingOnTryInvoke) {
    auto t = std::make_unique<Target>();
    int ownedCalls = 0;
    Ref<Target> ref = t.get();
    D method(ref, &Target::Hit);
    // The lambda doesn't touch the target; ref is passed as owner only to decide whether the
    // closure still counts as alive.
    D owned = D::FromClosure(ref, [&ownedCalls](int) { ++ownedCalls; });
    Delegate<int(int)> query(ref, &Target::Twice);

    EXPECT_TRUE(method.IsAlive());
    EXPECT_TRUE(owned.IsAlive());
    EXPECT_TRUE(method.TryInvoke(2));
    EXPECT_TRUE(owned.TryInvoke(2));
    EXPECT_EQ(t->hits, 2);
    EXPECT_EQ(ownedCalls, 1);

    t.reset();
    EXPECT_FALSE(method.IsAlive());
    EXPECT_FALSE(owned.IsAlive());
    // The bool conversion says only that something was bound, so it stays true after the target
    // dies.
    EXPECT_TRUE(static_cast<bool>(method));
    EXPECT_FALSE(method.TryInvoke(2));
    EXPECT_FALSE(owned.TryInvoke(2));
    EXPECT_EQ(query.TryCall(1), std::nullopt);
    EXPECT_EQ(ownedCalls, 1);
    EXPECT_THROW(method.Invoke(2), DeadObjectError);
    // CallBound checks the owner before it runs the closure, so ownedCalls stays at 1.
    EXPECT_THROW(owned.Invoke(2), DeadObjectError);
    EXPECT_EQ(ownedCalls, 1);
}

TEST(DelegateTest, WeakTargetExpires) {
    auto plain = std::make_shared<Plain>();
    std::weak_ptr<Plain> weak = plain;
    D method(weak, &Plain::Hit);
    int ownedCalls = 0;
    D owned = D::Bind(DelegateTarget::Closure(weak), [&ownedCalls](int) { ++ownedCalls; });

    EXPECT_TRUE(method.TryInvoke(7));
    EXPECT_TRUE(owned.TryInvoke(7));
    EXPECT_EQ(plain->hits, 7);
    EXPECT_EQ(ownedCalls, 1);

    plain.reset();
    EXPECT_FALSE(method.IsAlive());
    EXPECT_FALSE(owned.IsAlive());
    EXPECT_FALSE(method.TryInvoke(7));
    EXPECT_FALSE(owned.TryInvoke(7));
    EXPECT_THROW(method.Invoke(7), DeadObjectError);
    EXPECT_THROW(owned.Invoke(7), DeadObjectError);
    EXPECT_EQ(ownedCalls, 1);
    // A new object at the old address is a different target.
    auto again = std::make_shared<Plain>();
    // Holds whether or not the address is reused: a different address fails on identity, an equal
    // one on the owner comparison.
    EXPECT_FALSE(D(again, &Plain::Hit) == method);
}

TEST(DelegateTest, UnboundDelegate) {
    D none;
    D nullFunction(static_cast<void (*)(int)>(nullptr));
    D emptyFunction = D::FromClosure(std::function<void(int)>());
    // Three routes to one state: the function constructor skips a null pointer, and Bind returns
    // before storing a target for an empty std::function, so neither target nor invoker is set.
    for (const D* d : {&none, &nullFunction, &emptyFunction}) {
        EXPECT_FALSE(static_cast<bool>(*d));
        EXPECT_FALSE(d->IsAlive());
        EXPECT_FALSE(d->TryInvoke(1));
        EXPECT_THROW(d->Invoke(1), InvalidOperationError);
        EXPECT_EQ(d->Target().GetKind(), DelegateTarget::Kind::None);
    }
}

TEST(DelegateTest, TargetDescribesBinding) {
    auto t = std::make_unique<Derived>();
    auto shared = std::make_shared<Derived>();
    std::shared_ptr<Target> base = shared;

    // Target() returns a reference into a temporary delegate, so it is copied here; a reference
    // would dangle after this statement.
    const DelegateTarget ref = D(t.get(), &Target::Hit).Target();
    EXPECT_EQ(ref.GetKind(), DelegateTarget::Kind::RefMethod);
    EXPECT_TRUE(ref.HasRefTarget());
    EXPECT_EQ(ref.TargetIdentity(), Ref<Target>(t.get()).Identity());

    // Weak targets are identified by the object's full address, whichever base the pointer had.
    const DelegateTarget weak = D(base, &Target::Hit).Target();
    EXPECT_EQ(weak.GetKind(), DelegateTarget::Kind::WeakMethod);
    EXPECT_FALSE(weak.HasRefTarget());
    EXPECT_EQ(weak.TargetIdentity(), static_cast<const void*>(shared.get()));
    EXPECT_TRUE(weak == D(shared, &Target::Hit).Target());

    const DelegateTarget function = D(&FreeA).Target();
    EXPECT_EQ(function.GetKind(), DelegateTarget::Kind::Function);
    EXPECT_EQ(function.TargetIdentity(), nullptr);
    EXPECT_TRUE(function.IsAlive());

    const DelegateTarget closure = D([](int) {}).Target();
    EXPECT_EQ(closure.GetKind(), DelegateTarget::Kind::Closure);
    EXPECT_FALSE(closure.HasRefTarget());
    EXPECT_TRUE(closure.IsAlive());
    EXPECT_TRUE(D::FromClosure(Ref<Target>(t.get()), [](int) {}).Target().HasRefTarget());
}

// Another callback kind binds through DelegateTarget and its own call; equality comes from the target, so
// rebuilding it for the same object and method gives an equal delegate.
TEST(DelegateTest, BindUsesTargetForEqualityAndLiveness) {
    auto t = std::make_unique<Target>();
    Ref<Target> ref = t.get();
    auto make = [&ref] {
        // Each call makes a new lambda payload, but equality looks only at the target, so the
        // results equal each other and a plain method delegate on the same Ref.
        return D::Bind(DelegateTarget::Method(ref, &Target::Hit), [ref](int v) { ref->Hit(v); });
    };
    D a = make();
    D b = make();
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(a == D(ref, &Target::Hit));
    EXPECT_TRUE(a.TryInvoke(2));
    EXPECT_EQ(t->hits, 2);
    t.reset();
    EXPECT_FALSE(a.TryInvoke(2));
    EXPECT_THROW(a.Invoke(2), DeadObjectError);
}

}  // namespace Delegate_test
}  // namespace engine
