// fuzz_files --cases N --seed S: feeds N mutated copies each of a saved settings file, the shipped gesture
// template file and the shipped scene documents (flipped bits, truncation, deep nesting, huge numbers,
// wrong types, inserted or deleted bytes, huge files) through the game's own readers: the settings and
// the player data loaded and saved again, a recognizer built from the template file and asked to name a
// stroke, the scene document parsed, built into a node tree and its timeline played. Meant for a
// sanitizer build (tools/fuzz/run-fuzz). Prints one line per kind with the counts of mutations and what
// the readers did, and exits 1 when a reader broke a promise (a saved file that no longer reads, a
// count out of range), 2 on bad arguments.

#include "FileMutator.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/base/DataDir.h"
#include "engine/base/FileLookup.h"
#include "engine/base/JsonRead.h"
#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "engine/platform/Director.h"
#include "engine/platform/HeadlessRunner.h"
#include "engine/scene/Scene.h"
#include "engine/scenefile/SceneReader.h"
#include "engine/scenefile/Timeline.h"
#include "gesture/GestureRecognizer.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>

namespace {

namespace fs = std::filesystem;
using com::kolta::deepfin::GameData;
using deepfin_fuzz::FileMutator;
using deepfin_fuzz::Mutation;

struct Options {
    long cases = 0;
    uint32_t seed = 1;
    std::string workDir;
};

bool parse(int argc, char** argv, Options& options) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const std::string value = argv[i + 1];
        if (name == "--cases")
            options.cases = std::strtol(value.c_str(), nullptr, 10);
        else if (name == "--seed")
            options.seed = static_cast<uint32_t>(std::strtoul(value.c_str(), nullptr, 10));
        else if (name == "--work-dir")
            options.workDir = value;
        else
            return false;
    }
    return argc % 2 == 1 && options.cases > 0 && !options.workDir.empty();
}

void writeFile(const std::string& path, const std::string& contents) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << contents;
}

std::string readFile(const std::string& path) {
    const auto text = engine::FileLookup::instance().readText(path);
    return text.value_or("");
}

// What one kind of file saw, for its summary line.
struct Tally {
    std::map<std::string, int> mutations;
    int logLines = 0;
    int brokenPromises = 0;

    void print(const char* kind) const {
        std::cout << "fuzz: " << kind << ":";
        int total = 0;
        for (const auto& [name, count] : mutations) {
            std::cout << " " << name << " " << count << ",";
            total += count;
        }
        std::cout << " total " << total << " files, " << logLines << " log lines, " << brokenPromises
                  << " broken promises" << std::endl;
    }
};

void fail(Tally& tally, const std::string& what) {
    ++tally.brokenPromises;
    std::cerr << "fuzz: " << what << std::endl;
}

// The player data after a load is within range, and what the next save writes reads back as an object.
void settingsCase(const std::string& contents, const std::string& dir, Tally& tally, long index) {
    const std::string caseDir = dir + "/settings-" + std::to_string(index);
    fs::create_directories(caseDir);
    engine::setDataDirectory(caseDir);
    writeFile(caseDir + "/settings.json", contents);
    engine::Settings::instance().reload();
    GameData data;
    data.load();
    for (const int value : {data.totalCoin, data.bestScore, data.slowCount, data.iceCount, data.toxicCount,
                            data.electricCount}) {
        if (value < 0 || value > com::kolta::deepfin::MAX_STORED_COUNT)
            fail(tally, caseDir + ": a loaded count is out of range: " + std::to_string(value));
    }
    data.totalCoin = com::kolta::deepfin::addToStoredCount(data.totalCoin, 50);
    data.save();
    rapidjson::Document saved;
    if (!engine::parseJson(readFile(caseDir + "/settings.json"), saved).empty() || !saved.IsObject())
        fail(tally, caseDir + ": the saved file does not read back as an object");
    fs::remove_all(caseDir);
}

const DollarRecognizer::Path2D V_STROKE = {{900, 420}, {870, 360}, {840, 300}, {810, 240}, {790, 200},
                                           {770, 240}, {740, 300}, {710, 360}, {680, 420}};

void templateCase(const std::string& contents, const std::string& dir, long index) {
    const std::string path = dir + "/templates-" + std::to_string(index) + ".json";
    writeFile(path, contents);
    com::kolta::GestureRecognizer recognizer(path);
    recognizer.activateTemplates(com::kolta::GESTURE_TEMPLATES);
    recognizer.recognize(V_STROKE);
    fs::remove(path);
}

void sceneCase(const std::string& contents, const std::string& dir, engine::HeadlessRunner& runner,
               long index) {
    // A new name each time: the document cache keeps what it read under the name.
    const std::string path = dir + "/scene-" + std::to_string(index) + ".csb";
    writeFile(path, contents);
    engine::Ref<engine::Scene> scene = engine::Scene::create();
    engine::Ref<engine::Node> root = engine::loadSceneDocument(path);
    engine::relayout(root.get(), {1136, 640});
    scene->addChild(root);
    runner.run(scene);
    if (engine::Ref<engine::Timeline> timeline = engine::loadTimeline(path)) {
        root->runAction(timeline);
        timeline->gotoFrameAndPlay(0, true);
    }
    runner.step(5);
    fs::remove(path);
}

int fuzz(const Options& options) {
    fs::create_directories(options.workDir);
    engine::Audio::instance().useSilentBackend();
    engine::FileLookup::instance().setSearchPaths({"iphonehd"});
    engine::HeadlessRunner runner;
    int logLines = 0;
    engine::setLogSink([&logLines](engine::LogLevel, const std::string&) { ++logLines; });

    // The well-formed files the mutations start from.
    const std::string baseDir = options.workDir + "/base";
    fs::create_directories(baseDir);
    engine::setDataDirectory(baseDir);
    engine::Settings::instance().reload();
    GameData base;
    base.load();
    base.bestScore = 1234;
    base.save();
    const std::string settings = readFile(baseDir + "/settings.json");
    const std::string templates = readFile(com::kolta::GESTURE_TEMPLATE_FILE);
    const std::string scenes[] = {readFile("Bom.csb"), readFile("Tutorial.csb"), readFile("ShopScene.csb")};
    if (settings.empty() || templates.empty() || scenes[0].empty()) {
        engine::setLogSink(nullptr);
        std::cerr << "fuzz: the base files cannot be read\n";
        return 2;
    }

    FileMutator mutator(options.seed);
    Tally settingsTally, templateTally, sceneTally;
    auto run = [&](Tally& tally, const std::string& base, auto&& feed) {
        for (long i = 0; i < options.cases; ++i) {
            Mutation mutation;
            const std::string contents = mutator.mutate(base, mutation);
            ++tally.mutations[deepfin_fuzz::mutationName(mutation)];
            const int before = logLines;
            feed(contents, i);
            tally.logLines += logLines - before;
        }
    };
    run(settingsTally, settings,
        [&](const std::string& c, long i) { settingsCase(c, options.workDir, settingsTally, i); });
    run(templateTally, templates, [&](const std::string& c, long i) { templateCase(c, options.workDir, i); });
    long sceneIndex = 0;
    for (const std::string& scene : scenes)
        run(sceneTally, scene,
            [&](const std::string& c, long) { sceneCase(c, options.workDir, runner, sceneIndex++); });
    engine::Director::instance().reset();
    engine::setLogSink(nullptr);
    settingsTally.print("settings");
    templateTally.print("templates");
    sceneTally.print("scene documents");
    fs::remove_all(options.workDir);
    const int broken =
        settingsTally.brokenPromises + templateTally.brokenPromises + sceneTally.brokenPromises;
    return broken == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) {
        std::cerr << "usage: " << argv[0] << " --cases N [--seed S] --work-dir DIR\n";
        return 2;
    }
    return fuzz(options);
}
