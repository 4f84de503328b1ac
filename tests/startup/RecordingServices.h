/*
 * Test versions of the ad, Facebook and social kit services that append a fixed line to a journal
 * when they are initialised and otherwise do nothing. Given the same journal, they record the
 * order of calls across all three.
 */
#pragma once

#include "services/AdNetwork.h"
#include "services/Facebook.h"
#include "services/SocialKit.h"

#include <string>
#include <vector>

// Stand-ins that write each launch-time call as a line into a journal the test owns. The kit keeps what
// it was given so a test can check the secrets reached it.
class JournalAdNetwork : public com::kolta::AdNetwork {
public:
    // The journal is held by reference, so it must outlive this object.
    explicit JournalAdNetwork(std::vector<std::string>& journal) : journal_(journal) {}
    void init() override { journal_.push_back("ad init"); }
    // The calls that do nothing leave no line either, so a journal compared as a whole stays
    // limited to initialisation.
    void setListener(com::kolta::ChartboostListener*) override {}
    void removeListener() override {}
    void show(const std::string&) override {}

private:
    std::vector<std::string>& journal_;
};

class JournalFacebook : public com::kolta::Facebook {
public:
    explicit JournalFacebook(std::vector<std::string>& journal) : journal_(journal) {}
    void init() override { journal_.push_back("facebook init"); }
    void setListener(com::kolta::FacebookListener*) override {}
    void removeListener() override {}
    // Answers as logged out, whatever login() was asked to do before.
    bool isLoggedIn() const override { return false; }
    void login() override {}
    void dialog(const com::kolta::FacebookShareInfo&) override {}

private:
    std::vector<std::string>& journal_;
};

class JournalSocialKit : public com::kolta::SocialKit {
public:
    // All three arguments are kept as references. The test can still read the secret and the
    // configuration after handing the kit over with its unique_ptr.
    JournalSocialKit(std::vector<std::string>& journal, std::string& secret,
                     com::kolta::SocialProviderConfig& config)
        : journal_(journal), secret_(secret), config_(config) {}
    // The journal line leaves out the secret itself, which goes to the caller's string.
    void init(const std::string& appSecret) override {
        journal_.push_back("kit init");
        secret_ = appSecret;
    }
    // Has its own journal line, so a test can tell whether the profile was set up after init. A
    // second call would replace the stored configuration.
    void initProfile(const com::kolta::SocialProviderConfig& config) override {
        journal_.push_back("kit profile");
        config_ = config;
    }
    bool isLoggedIn(com::kolta::SocialProvider) const override { return false; }
    void login(com::kolta::SocialProvider) override {}
    void updateStory(com::kolta::SocialProvider, const com::kolta::SocialStory&) override {}

private:
    std::vector<std::string>& journal_;
    std::string& secret_;
    com::kolta::SocialProviderConfig& config_;
};
