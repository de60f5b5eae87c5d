/*
 * Registers objects with a container and finds them again by type, by interface and by optional
 * id, singly, as a list or through injected fields. The container hands out the registered objects
 * themselves, not copies, which is why the tests compare addresses. Injection goes through an
 * object's Describe, fills the fields it names and then, if asked to, calls OnInjected. The small
 * classes at the top differ in what they inherit and what they ask for, and the tests build on
 * those differences.
 */
#include "framework/injection/DiContainer.h"

#include "engine/content/Fields.h"
#include "framework/LogCapture.h"

#include <gmock/gmock.h>

namespace fortsack {

/// Services for the container to hold: two interfaces, and a base class that is no interface.
class IWallet {
public:
    virtual ~IWallet() = default;
    virtual int Coins() const = 0;
};
class IBank {
public:
    virtual ~IBank() = default;
};
// These instantiations make the two interfaces known as types to look up. `Service` has none, and
// so a wallet cannot be found under it even though it derives from it.
template class BindingInterface<IWallet>;
template class BindingInterface<IBank>;

class Service : public Object {};
// One registration makes a wallet available under three types: Wallet, IWallet and IBank.
class Wallet : public Service, public IWallet, public IBank {
public:
    explicit Wallet(int coins = 0) : coins(coins) {}
    int Coins() const override { return coins; }
    int coins;
};
// Shares only IBank with Wallet, so the two can collide under an id in one type while their own
// types stay apart.
class Vault : public Object, public IBank {};

/// Asks for one wallet, every bank, and says when it has them.
class Shopper : public Object, public IInjected {
public:
    // A single pointer takes one binding, while the vector takes every bank there is, with or
    // without an id.
    void Describe(Fields& fields) override {
        fields.Inject(wallet);
        fields.Inject(banks);
    }
    void OnInjected() override { ++told; }

    IWallet* wallet = nullptr;
    std::vector<IBank*> banks;
    int told = 0;
};

/// Asks for a wallet, then a vault.
class Borrower : public Object, public IInjected {
public:
    // The order counts: a wallet is found first, so when the vault is missing the test can see
    // which fields were already filled.
    void Describe(Fields& fields) override {
        fields.Inject(wallet);
        fields.Inject(vault);
    }
    void OnInjected() override { ++told; }

    IWallet* wallet = nullptr;
    Ref<Vault> vault;
    int told = 0;
};

/// Has nothing to inject, but wants to know.
class Idler : public Object, public IInjected {
public:
    void OnInjected() override { ++told; }
    int told = 0;
};

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

TEST(DiContainer, GivesTheEarliestBindingThatIsLeft) {
    DiContainer container;
    // Locals are destroyed in reverse order, so the wallets go before the container, some while
    // still bound. The container must therefore cope with bindings whose object is gone.
    Wallet first(1), second(2);
    container.RegisterInstance(first);
    container.RegisterInstance(second);
    EXPECT_EQ(&container.Get<Wallet>(), &first);
    container.UnregisterInstance(first);
    EXPECT_EQ(&container.Get<Wallet>(), &second);
    container.UnregisterInstance(first); // not there: nothing happens
    EXPECT_TRUE(container.Has<Wallet>());
    EXPECT_EQ(&container.Get<DiContainer>(), &container) << "the container binds itself";
}

TEST(DiContainer, FindsAnObjectByItsTypeAndInterfacesButNotItsBase) {
    DiContainer container;
    Wallet wallet(5);
    container.RegisterInstance(wallet, "main");
    EXPECT_EQ(&container.Get<Wallet>("main"), &wallet);
    EXPECT_EQ(container.Get<IWallet>("main").Coins(), 5);
    EXPECT_TRUE(container.Has<IBank>("main"));
    EXPECT_FALSE(container.Has<Service>("main"));
    EXPECT_FALSE(container.Has<Wallet>()) << "bound with an id, it is not found without one";
}

TEST(DiContainer, AnIdIsTakenOnceUnderEachType) {
    DiContainer container;
    Wallet wallet;
    Vault vault;
    container.RegisterInstance(wallet, "main");
    // Binding goes type by type, the object's own type first. Vault is bound under "main", then
    // IBank fails because the wallet already holds that id there. The first step is not undone, as
    // the last check shows.
    EXPECT_THROW(container.RegisterInstance(vault, "main"), DuplicateBindingError) << "both are banks";
    Vault other;
    container.RegisterInstance(other, "spare");
    // GetAll looks across ids and finds the wallet under "main" and `other` under "spare". The
    // vault that failed is not in the list of banks.
    EXPECT_EQ(container.GetAll<IBank>().size(), 2u);
    EXPECT_TRUE(container.Has<Vault>("main")) << "the failed binding went as far as its own type";
}

namespace Arena {
// Sits in a namespace of its own so that the message can be seen to give the bare class name,
// "Chest".
class Chest : public Object {};
} // namespace Arena

TEST(DiContainer, AMissNamesTheTypeAndTheIdWhenTheTypeHasIds) {
    DiContainer container;
    Wallet wallet;
    container.RegisterInstance(wallet, "main");
    // Wallet has an id bound, so a miss for "other" names that id. Vault has none at all, so its
    // message leaves out "main", although it was asked for. An empty id is never named.
    const struct {
        const char* id;
        bool (*lookUp)(DiContainer&);
        const char* message;
    } cases[] = {
        {"", [](DiContainer& c) { return &c.Get<Wallet>() != nullptr; },
         "[Injection] Wallet not found in DiContainer"},
        {"other", [](DiContainer& c) { return &c.Get<Wallet>("other") != nullptr; },
         "[Injection] Wallet with id:other not found in DiContainer"},
        {"main", [](DiContainer& c) { return &c.Get<Vault>("main") != nullptr; },
         "[Injection] Vault not found in DiContainer"},
        {"", [](DiContainer& c) { return &c.Get<Arena::Chest>() != nullptr; },
         "[Injection] Chest not found in DiContainer"},
    };
    for (const auto& each : cases) {
        try {
            each.lookUp(container);
            // Reached only if the lookup does not throw; without it a found binding would let the
            // case pass unnoticed.
            ADD_FAILURE() << "found " << each.id;
        } catch (const BindingNotFoundError& error) {
            EXPECT_STREQ(error.what(), each.message);
        }
    }
}

TEST(DiContainer, UnbindingTheLastIdKeepsTheBindingsWithoutOne) {
    DiContainer container;
    Wallet plain, named;
    container.RegisterInstance(plain);
    container.RegisterInstance(named, "main");
    // Takes away the only id under Wallet, IWallet and IBank. The binding without an id is kept
    // apart from those and must survive.
    container.UnregisterInstance(named, "main");
    EXPECT_FALSE(container.Has<Wallet>("main"));
    EXPECT_EQ(&container.Get<Wallet>(), &plain);
    container.RegisterInstance(named, "main");
    // With several bases, the IWallet part can have another address than the wallet itself; the
    // cast makes both sides pointers to the same part.
    EXPECT_EQ(&container.Get<IWallet>("main"), static_cast<IWallet*>(&named)) << "the id is free again";
}

TEST(DiContainer, ADestroyedObjectIsNotHandedOut) {
    DiContainer container;
    Wallet kept(1);
    // Held on the heap so that it can die while the container lives on. It is bound before `kept`,
    // so it would be the earliest binding if dead objects were not skipped.
    auto gone = std::make_unique<Wallet>(2);
    container.RegisterInstance(*gone, "main");
    container.RegisterInstance(*gone);
    container.RegisterInstance(kept);
    gone.reset();
    EXPECT_EQ(&container.Get<Wallet>(), &kept);
    EXPECT_FALSE(container.Has<Wallet>("main"));
    Wallet next(3);
    // A dead object no longer holds its id: this would otherwise throw DuplicateBindingError.
    container.RegisterInstance(next, "main");
    EXPECT_EQ(container.Get<IWallet>("main").Coins(), 3);
}

TEST(DiContainer, InjectsOneObjectOrAllOfThem) {
    DiContainer container;
    Wallet wallet(7);
    Vault vault;
    container.RegisterInstance(wallet);
    container.RegisterInstance(vault, "vault");
    Shopper shopper;
    // The flag decides whether OnInjected is called. The second Inject passes false, and `told`
    // stays at 1.
    container.Inject(shopper, true);
    EXPECT_EQ(shopper.wallet->Coins(), 7);
    EXPECT_THAT(shopper.banks, ElementsAre(static_cast<IBank*>(&wallet), static_cast<IBank*>(&vault)));
    EXPECT_EQ(shopper.told, 1);
    container.Inject(shopper, false);
    EXPECT_EQ(shopper.told, 1);
}

TEST(DiContainer, AMissDuringInjectionIsLoggedAndThrown) {
    testing::LogCapture log;
    DiContainer container;
    Wallet wallet;
    container.RegisterInstance(wallet);
    Borrower borrower;
    // The wallet is found, the vault is not. The error is logged with the class being filled, then
    // leaves Inject before OnInjected is reached.
    EXPECT_THROW(container.Inject(borrower, true), BindingNotFoundError);
    EXPECT_EQ(borrower.wallet, &wallet) << "the fields before the miss stay filled";
    EXPECT_EQ(borrower.told, 0);
    EXPECT_THAT(log.lines, ElementsAre("error: [Injection] Injection error in Borrower"));
    DiContainer empty;
    Shopper shopper;
    EXPECT_THROW(empty.Inject(shopper, true), BindingNotFoundError) << "a list needs at least one";
}

TEST(DiContainer, AClassWithNothingToInjectIsToldOnceAndThenSkipped) {
    DiContainer container;
    Idler first, second;
    // The first object shows that its class has no fields to inject, and this is remembered for
    // the class. The second is then skipped entirely, so OnInjected is no place for work that
    // every object of such a class needs.
    container.Inject(first, true);
    container.Inject(second, true);
    EXPECT_EQ(first.told, 1);
    EXPECT_EQ(second.told, 0);
}

} // namespace
} // namespace fortsack
