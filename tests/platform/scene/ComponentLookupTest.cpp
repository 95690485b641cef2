// Lookups by type answer from what each concrete class learnt the first time
// it was asked; they must keep answering as dynamic_cast would, for the
// class itself, its bases and interfaces, on every later lookup too.
#include "platform/scene/Component.h"
#include "tests/platform/RuntimeFixture.h"

namespace pf::test {
namespace {

class Greeter {
  public:
    virtual ~Greeter() = default;
    virtual int Greet() const = 0;
};
class Base : public Component {};
class Derived : public Base, public Greeter {
  public:
    int Greet() const override { return 7; }
};
class Other : public Component {};

class ComponentLookupTest : public RuntimeFixture {};

TEST_F(ComponentLookupTest, ClassesBasesAndInterfacesAreFoundEveryTime) {
    Node* plain = runtime.scene.CreateNode("plain");
    Other* other = plain->AddComponent<Other>();
    Node* rich = runtime.scene.CreateNode("rich");
    rich->AddComponent<Other>();
    Derived* derived = rich->AddComponent<Derived>();
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(plain->GetComponent<Other>(), other);
        EXPECT_EQ(plain->GetComponent<Base>(), nullptr);
        EXPECT_EQ(plain->GetComponent<Greeter>(), nullptr);
        EXPECT_EQ(rich->GetComponent<Derived>(), derived);
        EXPECT_EQ(rich->GetComponent<Base>(), derived);
        EXPECT_EQ(rich->GetComponent<const Base>(), derived);
        Greeter* greeter = rich->GetComponent<Greeter>();
        ASSERT_EQ(greeter, static_cast<Greeter*>(derived));
        EXPECT_EQ(greeter->Greet(), 7);
        EXPECT_EQ(rich->GetComponent<Component>(), rich->Components()[0].get());
    }
    std::vector<Base*> bases;
    runtime.scene.Root().GetComponentsInChildren<Base>(bases);
    EXPECT_EQ(bases, std::vector<Base*>{derived});
    // What the class learnt holds for every object of it.
    Node* again = runtime.scene.CreateNode("again");
    Derived* second = again->AddComponent<Derived>();
    EXPECT_EQ(again->GetComponent<Greeter>(), static_cast<Greeter*>(second));
    EXPECT_EQ(again->GetComponent<const Greeter>(), static_cast<const Greeter*>(second));
}

}  // namespace
}  // namespace pf::test
