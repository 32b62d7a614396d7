#include <cstdlib>

#include "engine/core/files.h"
#include "framework/data/nrbf/packing.h"
#include "fuzz/mutator.h"
#include "support/app_test.h"
#include "support/sample_models.h"

namespace fendrake {
namespace {

namespace Nrbf = Zanvo::Nrbf;

/// FENDRAKE_FUZZ_RUNS and FENDRAKE_FUZZ_SEED ask for a longer or another search.
unsigned Setting(const char* name, unsigned usual) {
    const char* text = std::getenv(name);
    return text ? std::stoul(text) : usual;
}

std::string ReadAndWrite(std::string_view bytes) {
    ModelManager root;
    Nrbf::Unpack(Nrbf::Decode(bytes), ClassOf<ModelManager>(), &root);
    return Nrbf::Encode(Nrbf::Pack(root));
}

/// Whether the reader takes the bytes. It may refuse them with a FormatError and in no other way, and what it takes
/// must come through the next save unchanged.
bool IsAccepted(std::string_view bytes) {
    std::string saved;
    try {
        saved = ReadAndWrite(bytes);
    } catch (const Nrbf::FormatError&) {
        return false;
    }
    if (ReadAndWrite(saved) != saved) {
        throw std::logic_error("the save changes when it is read again");
    }
    return true;
}

class SaveFuzz : public AppTest {
protected:
    void Prepare(TypeRegistry& registry) override { registry.Add<sample::Treat, sample::Cake, sample::Pantry>(); }

    /// The files of corpus/ by name. Those whose names begin with "sound" must be accepted, and the rest refused.
    static std::map<std::string, std::string> Corpus() {
        std::map<std::string, std::string> corpus;
        for (const auto& entry : std::filesystem::directory_iterator(SourceFolder() / "tests/fuzz/corpus")) {
            corpus[entry.path().filename()] = ReadFile(entry.path()).value();
        }
        return corpus;
    }
};

TEST_F(SaveFuzz, TheCorpusIsAcceptedOrRefusedAsItsNamesSay) {
    for (const auto& [name, bytes] : Corpus()) {
        EXPECT_EQ(IsAccepted(bytes), name.starts_with("sound")) << name;
    }
}

TEST_F(SaveFuzz, ADamagedSaveIsRefusedCleanlyOrReadWhole) {
    GetModel<sample::Pantry>().Fill();
    const Nrbf::Graph graph = Nrbf::Pack(ModelManager::Instance());
    const std::string seeds[] = {Nrbf::Encode(graph), Corpus().at("sound_forward_references.nrbf")};
    Mutator mutator(Setting("FENDRAKE_FUZZ_SEED", 1));
    const unsigned runs = Setting("FENDRAKE_FUZZ_RUNS", 3000);
    unsigned accepted = 0;
    for (unsigned run = 0; run < runs; ++run) {
        const std::size_t seed = run % (std::size(seeds) + 1);
        const std::string bytes =
            seed < std::size(seeds) ? mutator.DamageBytes(seeds[seed]) : mutator.DamageGraph(graph);
        try {
            accepted += IsAccepted(bytes);
        } catch (const std::exception& error) {
            const auto kept = std::filesystem::absolute("failing_save.nrbf");
            WriteFile(kept, bytes);
            FAIL() << "run " << run << ": " << error.what() << "; the bytes are in " << kept;
        }
    }
    fmt::print("{} of {} damaged saves were still readable\n", accepted, runs);
    EXPECT_GT(accepted, runs / 100) << "the damage is too coarse to get far into the reader";
}

}  // namespace
}  // namespace fendrake
