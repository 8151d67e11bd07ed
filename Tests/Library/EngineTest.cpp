// The upgrade run as the host sees it, through the factory.
#include "Tests/Support/Scripted.h"

#include <cstring>
#include <gmock/gmock.h>
#include <map>

namespace Testing {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

Texts HostCalls(const Scripted& run) {
    Texts calls = run.host.calls;
    std::erase(calls, "db_verify_version_17");
    return calls;
}

Texts CallsAfter(const Scripted& run, const std::string& call) {
    const Texts calls = HostCalls(run);
    const auto found = std::ranges::find(calls, call);
    return found == calls.end() ? Texts{"never called"} : Texts(found + 1, calls.end());
}

Texts operator+(Texts left, const Texts& right) {
    left.insert(left.end(), right.begin(), right.end());
    return left;
}

const Texts kEnding{"ReleaseTransaction", "SetUpgradeInProgress 0"};

TEST(Engine, RunsEveryPhaseInOrderForAnOldFile) {
    Scripted run("90.0");
    run.file.dataVersion = 2000;
    ASSERT_TRUE(run.Upgrade(699).Succeeded());
    EXPECT_EQ(HostCalls(run), (Texts{"SetUpgradeInProgress 1",
                                     "AcquireTransaction",
                                     "Begin",
                                     "UpgradeMark=U",
                                     "SetPre2303DataFlag 1",
                                     "SetPre2804DataFlag 1",
                                     "CheckUpgradeNeeded",
                                     "SetLimitMode 1",
                                     "UpdateSQLGroupConnectionUser",
                                     "DoWorking",
                                     "EndWorking",
                                     "SchemaVersion=146.25",
                                     "Property20=112",
                                     "AfterSchemaVersionsWritten",
                                     "CallOldStyleUpdateData",
                                     "PostEdListLoadUpdates",
                                     "MoveBlobDataToSchema",
                                     "MiscellaneousUpdates",
                                     "PrefsWriteAll 3",
                                     "WriteAll",
                                     "EdListUpdateAllLists",
                                     "EdListFreeAllLists",
                                     "RebuildNameContacts",
                                     "WriteDBPreferences FACTSLASTUPLOADEDTIME=01-01-1970 00:00:00",
                                     "EncryptPaymentsOAuth2kDataDuringUpgrade",
                                     "SetLimitMode 0",
                                     "DataVersion=3401",
                                     "ReleaseNumber=18",
                                     "Property3=34",
                                     "UpgradeSDKUnattendedUserList",
                                     "UpdateZVRememberMePref",
                                     "MigrateCategoryTableDataFromDrevaskR1",
                                     "UpgradeMark=0",
                                     "Commit"} +
                               kEnding));
    EXPECT_EQ(run.info.belowVersion700, 1);
    EXPECT_EQ(run.host.dialog.ticks, run.host.dialog.total);
    EXPECT_EQ(run.host.lastContext.fileVersion, 699);
    EXPECT_EQ(run.host.lastContext.startVersion, 0x5A0000);
    EXPECT_EQ(run.host.lastContext.transaction, &run.file.transaction);
    EXPECT_THAT(
        run.Log(),
        IsSupersetOf(
            {"Inside SetDBProcessFlag start...",
             "Inside SetDBProcessFlag. SetDBProcessFlag function is Finished with result status code value is   0",
             "Inside UpgradeSchema. Upgrade Schema is Finished with result status code value is  0",
             "Inside UpdateDataVersion. UpdateDataVersion function is Finished with result status code value is  0",
             "Inside UpdateReleaseNumber. release number 18 is written and result status code value is  0"}));
    EXPECT_THAT(run.Log(), Contains(testing::StartsWith("CFU: End of Schema upgrade 2")));
}

TEST(Engine, MigratesOnlyFilesBelowEachThreshold) {
    struct Case {
        int mode;
        const char* call;
        const char* runsAt;
        const char* notAt;
    };
    const Case cases[] = {
        {0, "RebuildNameContacts", "94.0", "94.1"},
        {0, "WriteDBPreferences FACTSLASTUPLOADEDTIME=01-01-1970 00:00:00", "107.11", "107.12"},
        {0, "UpgradeSDKUnattendedUserList", "112.9", "112.10"},
        {0, "UpdateZVRememberMePref", "116.2", "116.3"},
        {0, "MigrateCategoryTableDataFromDrevaskR1", "142.4", "142.5"},
        {0, "UpdateEntitlementTableData", "142.5", "142.4"},
        {0, "UpdateEntitlementTableData", "145.1", "145.2"},
        {4, "UpdateNamesContacts", "78.0", "77.9"},
        {4, "UpdateNamesContacts", "78.0", "78.1"},
        {4, "ChangeLocationToBinForAllTemplates", "78.6", "78.7"},
        {4, "UpdateLimitTypeForSultenoMar13", "78.9", "78.10"},
    };
    for (const Case& c : cases) {
        for (const char* version : {c.runsAt, c.notAt}) {
            Scripted run(version);
            run.file.upgradeMode = c.mode;
            EXPECT_TRUE(run.Upgrade().Succeeded());
            EXPECT_EQ(run.Called(c.call), version == c.runsAt) << c.call << " at " << version;
            EXPECT_EQ(run.Called("CallOldStyleUpdateData"), c.mode != 4);
        }
    }
}

TEST(Engine, GoesByTheDataVersionAndTheCallersVersion) {
    const std::tuple<std::uint32_t, bool, bool, bool> cases[] = {
        {2302, true, true, true},   {2303, false, true, true},   {2804, false, false, true},
        {2805, false, false, true}, {2806, false, false, false}, {65536 + 2000, false, true, false}};
    for (const auto& [dataVersion, pre2303, pre2804, protects] : cases) {
        Scripted run("146.25");
        run.file.dataVersion = dataVersion;
        run.Upgrade(700);
        EXPECT_EQ(run.Called("SetPre2303DataFlag 1"), pre2303) << dataVersion;
        EXPECT_EQ(run.Called("SetPre2804DataFlag 1"), pre2804) << dataVersion;
        EXPECT_EQ(run.Called("EncryptPaymentsOAuth2kDataDuringUpgrade"), protects) << dataVersion;
        EXPECT_FALSE(run.Called("SetLimitMode 1") || run.info.belowVersion700);
    }
    Scripted run("146.25");
    run.Upgrade(0x220007);
    EXPECT_EQ(run.info.fileVersion, 0x220007);
    EXPECT_EQ(run.info.fileVersionHigh, 0x22);
}

TEST(Engine, ADeclinedUpgradeStillMigratesAndCommitsButStampsNothing) {
    for (const int answer : {-1, 0, 2}) {
        Scripted run("115.1");
        run.file.upgradeAnswer = answer;
        EXPECT_EQ(run.Upgrade().GetStatusCode(), Util::Status::GetLimitExceeded().GetStatusCode());
        EXPECT_EQ(CallsAfter(run, "CheckUpgradeNeeded"),
                  (Texts{"UpdateZVRememberMePref", "MigrateCategoryTableDataFromDrevaskR1", "UpgradeMark=0", "Commit"} +
                   kEnding));
    }
}

TEST(Engine, AFailedHostCallIsReturnedAndOnlyTheTidyingFollows) {
    const Texts limit{"SetLimitMode 0"};
    const Texts stamped = Texts{"AfterSchemaVersionsWritten"} + limit;
    const Texts lists = Texts{"EdListFreeAllLists"} + limit;
    const std::tuple<const char*, const char*, Texts> cases[] = {
        {"90.0", "Begin", {"SetPre2804DataFlag 1"}},
        {"90.0", "UpgradeMark=U", {"SetPre2804DataFlag 1"}},
        {"90.0", "CheckUpgradeNeeded", {}},
        {"90.0", "UpdateSQLGroupConnectionUser", limit},
        {"90.0", "SchemaVersion=146.25", stamped},
        {"90.0", "Property20=112", stamped},
        {"90.0", "CallOldStyleUpdateData", limit},
        {"90.0", "PostEdListLoadUpdates", lists},
        {"90.0", "MoveBlobDataToSchema", lists},
        {"90.0", "MiscellaneousUpdates", lists},
        {"90.0", "RebuildNameContacts", limit},
        {"90.0", "EncryptPaymentsOAuth2kDataDuringUpgrade", limit},
        {"90.0", "DataVersion=3401", {}},
        {"90.0", "ReleaseNumber=18", {}},
        {"90.0", "Property3=34", {}},
        {"90.0", "UpgradeSDKUnattendedUserList", {}},
        {"90.0", "UpdateZVRememberMePref", {}},
        {"90.0", "MigrateCategoryTableDataFromDrevaskR1", {}},
        {"145.1", "UpdateEntitlementTableData", {}},
        {"90.0", "UpgradeMark=0", {}},
        {"90.0", "Commit", {}},
    };
    for (const auto& [version, call, tidying] : cases) {
        Scripted run(version);
        run.file.dataVersion = 2500;
        run.host.failing = {call};
        EXPECT_STREQ(run.Upgrade().GetText(), call);
        EXPECT_EQ(CallsAfter(run, call), tidying + kEnding) << call;
    }
}

TEST(Engine, PassesOverFailuresThatDoNotMatter) {
    Scripted run("78.0");
    run.file.upgradeMode = 4;
    run.host.failing = {"WriteDBPreferences FACTSLASTUPLOADEDTIME=01-01-1970 00:00:00", "ReleaseTransaction",
                        "EdListInitAndLoadAllLists"};
    EXPECT_TRUE(run.Upgrade().Succeeded());
    EXPECT_FALSE(run.Called("ChangeLocationToBinForAllTemplates") || run.Called("EdListFreeAllLists"));
}

TEST(Engine, AFailedMinorChangeClearsTheMarkButReturnsTheFailure) {
    const Texts ending = Texts{"SetLimitMode 0", "UpgradeMark=0", "Commit"} + kEnding;
    const std::tuple<const char*, int, Texts> cases[] = {
        {"CustomDictInitMod", -14112, {}},
        {"UpdateNamesContacts", StandIn::Host::kRefused, {}},
        {"UpdateLimitTypeForSultenoMar13", StandIn::Host::kRefused, {"EdListFreeAllLists"}},
    };
    for (const auto& [call, code, tidying] : cases) {
        Scripted run("78.0");
        run.file.upgradeMode = 4;
        run.host.failing = {call};
        EXPECT_EQ(run.Upgrade().GetStatusCode(), code);
        EXPECT_EQ(CallsAfter(run, call), tidying + ending) << call;
    }

    Scripted run("146.25");
    run.file.upgradeMode = 4;
    run.Answer({-131});
    EXPECT_TRUE(run.Upgrade().Failed());
    EXPECT_EQ(CallsAfter(run, "EndWorking"), ending);
}

TEST(Engine, PutsThePreservedTextsBackOnlyWhenBothWereEmptied) {
    const std::array<std::string, 4> cases[] = {
        {"", "", "one", std::string(83, '2')}, {"", "new", "", "new"}, {"new", "", "new", ""}};
    for (const auto& c : cases) {
        Scripted run("146.25");
        std::strcpy(run.info.preservedText1, "one");
        std::memset(run.info.preservedText2, '2', 84);
        run.host.onCall = [&](const std::string& call) {
            if (call == "CallOldStyleUpdateData") {
                std::strcpy(run.info.preservedText1, c[0].c_str());
                std::strcpy(run.info.preservedText2, c[1].c_str());
            }
        };
        run.Upgrade();
        EXPECT_EQ(run.info.preservedText1, c[2]);
        EXPECT_EQ(run.info.preservedText2, c[3]);
    }
}

TEST(Engine, NoExceptionOfTheHostsLeavesIt) {
    Scripted whole("145.1");
    whole.Upgrade();
    for (const std::string& thrower : whole.host.calls) {
        Scripted run("145.1");
        run.host.onCall = [&](const std::string& call) {
            if (call == thrower)
                throw std::runtime_error(call);
        };
        EXPECT_TRUE(run.Upgrade().Failed()) << thrower;
        EXPECT_EQ(run.host.calls.back(), "SetUpgradeInProgress 0") << thrower;
        EXPECT_FALSE(run.host.dialog.open) << thrower;
    }
}

TEST(Engine, FailsWithoutSendingHalfAStatementWhenMemoryRunsOut) {
    Scripted whole("146.25");
    whole.Upgrade();
    const Texts wholeTexts = whole.Sent();
    for (const long allocations : {0, 1, 2, 30, 500, 900}) {
        Scripted run("146.25");
        StandIn::StringMemory().allocationsLeft = allocations;
        const Util::Status status = run.Upgrade();
        StandIn::StringMemory().allocationsLeft = -1;
        EXPECT_TRUE(status.Failed());
        EXPECT_THAT(run.file.properties, ElementsAre(testing::Pair("UpgradeMark", "U")));
        const Texts sent = run.Sent(); // ends with the host's rollback
        EXPECT_TRUE(std::equal(sent.begin(), sent.end() - 1, wholeTexts.begin())) << allocations;
    }
}

TEST(Engine, EachScopeNamesItsModuleAloneWhateverFolderItWasBuiltIn) {
    Scripted run("0.0");
    ASSERT_TRUE(run.Upgrade().Succeeded());
    const std::map<std::string, std::string> expected{
        {"UpgradeEngine::Upgrade", "upgradeengine"},
        {"UpgradeEngine::SetDBProcessFlag", "upgradeengine"}, // the phases live in a file of their own
        {"UpgradeEngine::UpgradeSchema", "upgradeengine"},
        {"UpgradeEngine::UpdateReleaseNumber", "upgradeengine"},
        {"DMSchemaUpgrade::UpgradeSchema", "dmschemaupgrade"},
        {"DMSchemaUpgrade::GetSchemaOwner", "dmsqlschemaupgrade"},
        {"DMSchemaUpgrade::DBSQLSchemaUpgradeToFirst160", "Release16AuditAndRefunds"},
        {"DMSchemaUpgrade::DBSQLSchemaUpgradeTo35_170", "Release17Lists"},
        {"DMSchemaUpgrade::DBSQLSchemaUpgradeTo1_190", "Release19Review"},
        {"DMSchemaUpgrade::DBSQLSchemaUpgrade_ZV_PreUpgrade_Cleanup", "DMSQLSchemaPreUpgrade"},
        {"DMSchemaUpgrade::DBSQLSchemaUpgrade_SV_ZV_1_260_GandryR7", "dmsqlschemaincrementalupgrade"},
        {"DMSchemaUpgrade::DBSQLSchemaUpgrade_ZV_PostUpgrade_Create", "DMSQLSchemaPostUpgrade"},
    };
    for (const auto& [scope, file] : expected)
        EXPECT_EQ(run.host.scopeFiles[scope], file) << scope;
    for (const auto& [scope, file] : run.host.scopeFiles)
        EXPECT_TRUE(!file.empty() && file.find_first_of("/\\.") == std::string::npos) << scope << ": " << file;
}

TEST(Engine, NeedsTheBackupPasswordBeforeTheFirstStep) {
    for (const char* password : {static_cast<const char*>(nullptr), "", "ten-chars.", "twelve-chars", "line\nbreak."}) {
        password != nullptr ? setenv("ZV_BACKUP_PASSWORD", password, 1) : unsetenv("ZV_BACKUP_PASSWORD");
        {
            Scripted run("37.3");
            EXPECT_THAT(run.Upgrade().GetText(), testing::HasSubstr("ZV_BACKUP_PASSWORD"));
            EXPECT_THAT(run.Sent(), ElementsAre("ROLLBACK"));
        }
        EXPECT_TRUE(Scripted("37.4").Upgrade().Succeeded());
    }
    setenv("ZV_BACKUP_PASSWORD", kBackupPassword, 1);
}

} // namespace
} // namespace Testing
