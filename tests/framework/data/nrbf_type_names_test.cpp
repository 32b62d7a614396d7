/*
 * Checks that assembly names are removed from recorded .NET type names, including those nested in
 * generic arguments.
 */
#include <gmock/gmock.h>

#include "framework/data/nrbf/type_names.h"

namespace Zanvo::Nrbf {
namespace {

TEST(NrbfTypeNames, AssembliesAreLeftOutAtEveryLevelAndAnythingElseStandsAsRecorded) {
    // The second pair of brackets around an argument goes together with its assembly, while the
    // comma between arguments and the brackets of an array stay. In the Map case this happens at
    // both levels. Commas inside a C++ template name and an unmatched bracket must not be taken
    // for assembly syntax.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"TriggerValue`1[[System.Int64, mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089]]",
         "TriggerValue`1[System.Int64]"},
        {"TriggerValue`1[System.Int64]", "TriggerValue`1[System.Int64]"},
        {"StateModel, Assembly-CSharp, Version=0.0.0.0", "StateModel"},
        {"Map`2[[System.Int32, mscorlib],[List`1[[Element+State, Game]], mscorlib]], Game",
         "Map`2[System.Int32,List`1[Element+State]]"},
        {"Element[], Game", "Element[]"},
        // The spellings of earlier builds, and names that are no .NET name at all.
        {"TriggerValue<__gmp_expr<__mpz_struct [1], __mpz_struct [1]> >",
         "TriggerValue<__gmp_expr<__mpz_struct [1], __mpz_struct [1]> >"},
        {"A]B", "A]B"},
        {"", ""},
    };
    for (const auto& [recorded, read] : cases) {
        EXPECT_EQ(WithoutAssemblies(recorded), read) << recorded;
    }
}

}  // namespace
}  // namespace Zanvo::Nrbf
