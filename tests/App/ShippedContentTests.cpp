/*
 * Checks that the shipped content loads, then gathers the key nodes of each .yaml document and
 * asks the audio catalogue for a sound for each.
 */
#include "Game/Audio/AudioConfig.h"
#include "Support/TestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{

// Adds pointers into the tree, not copies, so the documents must outlive the list. A provider ends
// the descent; other maps and lists are searched all the way down.
void CollectSoundKeys(const ContentNode& node, std::vector<const ContentNode*>& keys)
{
    if (node.Tag() == "ConstantAudioKeyProvider")
        keys.push_back(node.Find("_key"));
    else if (node.Tag() == "RandomizedAudioKeyProvider")
    {
        for (const ContentNode& key : node.Find("_keys")->Items())
            keys.push_back(&key);
    }
    else if (!node.IsScalar())
    {
        for (const ContentNode& child : node.IsMap() ? node.Entries() : node.Items())
            CollectSoundKeys(child, keys);
    }
}

} // namespace

TEST(ShippedContent, EveryFileLoads)
{
    const TestWorld world;
    for (const std::string& error : GetSystem<ContentLibrary>().CheckAll())
        ADD_FAILURE() << error;
}

// A key that the audio catalogue lacks is no error in the game, only silence.
TEST(ShippedContent, EverySoundKeyHasASound)
{
    const TestWorld world;
    auto& library = GetSystem<ContentLibrary>();
    const std::filesystem::path folder = ShippedContentFolder();
    std::vector<const ContentNode*> keys;
    for (const std::filesystem::path& file : std::filesystem::recursive_directory_iterator(folder))
    {
        if (file.extension() == ".yaml")
            CollectSoundKeys(library.Document(file.lexically_relative(folder).replace_extension()), keys);
    }

    // Without this, a walk that found no keys would pass.
    ASSERT_FALSE(keys.empty());
    const auto& sounds = library.Load<Implementations::Audio::AudioConfig>("Audio/All");
    for (const ContentNode* key : keys)
        EXPECT_NE(sounds.GetAudioData(key->AsText()), nullptr) << key->AsText();
}
