/*
 * Turns a row of the mission table into a TaskData by cutting its text columns into lists.
 */
#include "battle/missions/task_data.h"

namespace fendrake::Volleron {
namespace {

std::vector<std::string> Entries(std::string_view column) {
    std::vector<std::string> entries;
    for (const std::string_view entry : Split(column, ',')) {
        // Empty pieces are dropped, so an empty column or a trailing comma adds no entry.
        if (!entry.empty()) {
            entries.emplace_back(Trim(entry));
        }
    }
    return entries;
}

std::vector<int> Numbers(std::string_view column) {
    std::vector<int> numbers;
    for (const std::string& entry : Entries(column)) {
        // An entry that is not a number becomes 0 instead of being left out, so later numbers keep
        // their places: 5,x,7 gives 5, 0, 7.
        numbers.push_back(ParseNumber<int>(entry).value_or(0));
    }
    return numbers;
}

}  // namespace

TaskData::TaskData(const Mission& row)
    : ID(row.id),
      TaskType(static_cast<Volleron::TaskType>(row.TaskType)),
      Icon(row.Icon),
      Name(row.Name),
      Description(row.Description),
      RequiredTasks(Numbers(row.RequiredTasks)),
      Checkers(Entries(row.Checkers)),
      Targets(Numbers(row.Targets)),
      Rewards{{{row.RewardID_1, row.RewardAmount_1},
               {row.RewardID_2, row.RewardAmount_2},
               {row.RewardID_3, row.RewardAmount_3},
               {row.RewardID_4, row.RewardAmount_4}}} {
    // Bars separate checkers and commas their parameters: 1,2|3 gives the lists 1, 2 and 3.
    // Missing lists are then added empty, because TaskInfo reads one by index for each checker.
    std::ranges::transform(Split(row.Parameters, '|'), std::back_inserter(Parameters), Entries);
    Parameters.resize(std::max(Parameters.size(), Checkers.size()));
}

}  // namespace fendrake::Volleron
