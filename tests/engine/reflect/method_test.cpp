/*
 * Invokes methods through their type-erased form and checks how loose arguments are fitted to the
 * parameters: converted, defaulted, dropped or refused. Call builds a fresh Till for each
 * invocation and unpacks the result.
 */
#include "engine/reflect/type.h"
#include "support/allocations.h"
#include "support/engine_test.h"

namespace engine {
namespace {

struct Order : Object {
    int size = 3;
};

struct RushOrder : Order {};

struct Till : Object {
    double Total(double price, std::int64_t count, bool free) const { return free ? 0 : price * double(count); }
    int Sizes(const Order& first, Ref<Order> second, const std::shared_ptr<Order>& third) {
        return first.size + second->size + (third ? third->size : 0);
    }
    std::size_t Count(Arguments arguments) { return arguments.size(); }
};

template <class Result, class... Values>
Result Call(Method method, const Values&... values) {
    // any_cast needs the exact return type, so Result must match the method's own, as std::size_t
    // does for Count.
    Till till;
    return std::any_cast<Result>(method.Invoke(till, std::array<Argument, sizeof...(Values)>{values...}));
}

TEST(Method, ConvertsDefaultsAndDropsArguments) {
    // The missing bool becomes false, so the total is 1.5 * 4 = 6.
    EXPECT_EQ(Call<double>(&Till::Total, 1.5f, 4), 6);
    EXPECT_EQ(Call<double>(&Till::Total, "2.5", "2", false, "surplus"), 5);
    EXPECT_EQ(Call<std::size_t>(&Till::Count, 1, nullptr, "three"), 3u);
    EXPECT_THROW(Call<double>(&Till::Total, Order()), std::invalid_argument);
}

TEST(Method, PassesObjectsInAnyFormWithoutAllocating) {
    const auto order = std::make_shared<RushOrder>();
    const Ref<RushOrder> ref = *order;
    // The third order is left out and arrives as an empty pointer, adding 0 to 3 + 3.
    EXPECT_EQ(Call<int>(&Till::Sizes, ref, *order), 6);
    EXPECT_EQ(AllocationsIn([&] { EXPECT_EQ(Call<int>(&Till::Sizes, order, order, order), 9); }), 0u);
    EXPECT_THROW(Call<int>(&Till::Sizes), std::invalid_argument);
}

struct Forgetful : RushOrder {
    // The base RushOrder goes unmentioned here, which is what ClassOf must refuse.
    static void Describe(Type<Forgetful>& /*type*/) {}
};

TEST(Type, RefusesADescriptionThatLeavesOutItsBase) {
    EXPECT_THROW(ClassOf<Forgetful>(), std::logic_error);
}

}  // namespace
}  // namespace engine
