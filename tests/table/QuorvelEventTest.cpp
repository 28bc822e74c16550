#include "table/QuorvelEvent.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

TEST(QuorvelEvent, CallsTheOneHandlerWithTheSender) {
    TQuorvelEvent event;
    TObject a, b;
    event.DoEvent(&a); // no handler yet: nothing happens

    std::vector<TObject*> first, second;
    event.SetOnEvent([&](TObject* s) { first.push_back(s); });
    event.DoEvent(&a);
    event.DoEvent(&b);
    EXPECT_EQ(first, (std::vector<TObject*>{&a, &b}));

    event.SetOnEvent([&](TObject* s) { second.push_back(s); });
    event.DoEvent(nullptr);
    EXPECT_EQ(first.size(), 2u); // replaced, not added to
    EXPECT_EQ(second, (std::vector<TObject*>{nullptr}));
}

TEST(QuorvelEvent, AnExceptionOfTheHandlerReachesTheCaller) {
    TQuorvelEvent event;
    event.SetOnEvent([](TObject*) { throw std::runtime_error("handler"); });
    EXPECT_THROW(event.DoEvent(nullptr), std::runtime_error);
}

} // namespace
