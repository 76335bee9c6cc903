// A saved session reopened the way hosts do it: the bank chunk handed back
// to a fresh instance, with or without a program change around it.

#include <gtest/gtest.h>

#include "hostTestSupport.h"

using namespace mvtest;

namespace
{
    const std::pair<int, float> edits[] = { { 118, 1.0f }, { 7, 0.8f }, { 2, 0.3f }, { 16, 1.0f }, { 14, 0.6f },
                                            { 15, 0.4f }, { 34, 1.0f }, { 35, 0.7f }, { 5, 0.45f } };

    std::vector<std::vector<float>> renderTwoSeconds (mvhost::Effect& fx)
    {
        return mvhost::render (fx, mvhost::makeSignal ("chord", 44100.0, 2.0, 2), 256).channels;
    }
}

TEST (HostSession, BankChunkAloneRestoresTheSound)
{
    auto edited = newEffect();
    for (auto& [index, value] : edits)
        edited->setParameter (index, value);
    const auto chunk = edited->getChunk (false);
    ASSERT_FALSE (chunk.empty());
    const auto expected = renderTwoSeconds (*edited);

    enum class Order { ChunkOnly, ProgramBefore, ProgramAfter };
    for (Order order : { Order::ChunkOnly, Order::ProgramBefore, Order::ProgramAfter })
    {
        auto reopened = newEffect();
        if (order == Order::ProgramBefore)
            reopened->setProgram (0);
        EXPECT_NE (reopened->setChunk (chunk, false), -1);
        if (order == Order::ProgramAfter)
            reopened->setProgram (0);

        for (int i = 0; i < 128; ++i)
            ASSERT_EQ (reopened->getParameter (i), edited->getParameter (i)) << "parameter " << i << " order " << (int) order;
        EXPECT_EQ (renderTwoSeconds (*reopened), expected) << "order " << (int) order;
    }
}

TEST (HostSession, ProgramChunkRoundTripsTheCurrentProgram)
{
    auto edited = newEffect();
    edited->setProgram (6);
    for (auto& [index, value] : edits)
        edited->setParameter (index, value);
    const auto programChunk = edited->getChunk (true);
    ASSERT_GT (programChunk.size(), 9u);

    auto other = newEffect();
    other->setProgram (2);
    other->setChunk (programChunk, true);
    EXPECT_EQ (other->getProgram(), 2);
    for (int i = 0; i < 128; ++i)
        ASSERT_EQ (other->getParameter (i), edited->getParameter (i)) << i;
    // The slot keeps them: away and back again.
    other->setProgram (3);
    other->setProgram (2);
    for (auto& [index, value] : edits)
        EXPECT_EQ (other->getParameter (index), value) << index;
}
