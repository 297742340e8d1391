#pragma once
// RandomLevelsData: the level list "RandomLevels": one JSON object per line, line n the level of number n,
// each {"roomsIndexes": [catalogue positions in order]}. A line that cannot be read is reported with its
// number and stands as a level of no rooms, so that every later line keeps its level number.
#include <string>
#include <string_view>
#include <vector>

namespace bottle {

struct RandomLevel {
    std::vector<int> roomsIndexes;
};

class RandomLevelsData {
public:
    /// The resource path of the list under the assets root.
    static constexpr const char* RESOURCE = "bottle/RandomLevels.jsonl";

    /// Reads the shipped list; empty when the resource is missing.
    static std::vector<RandomLevel> Load();
    /// Reads a list text. catalogueSize >= 0 also refuses indices outside 0…catalogueSize − 1; each
    /// problem is logged as an error "<file>:<line>: …".
    static std::vector<RandomLevel> Parse(std::string_view text, const std::string& file,
                                          int catalogueSize = -1);
};

} // namespace bottle
