// The program's small files (configuration, program settings, installer key) are read only when they are regular
// files within the size limit.
#include <gtest/gtest.h>

#include "core/app/configuration.h"
#include "core/app/installer_signature.h"
#include "core/support/files.h"
#include "core/support/program_settings.h"
#include "core/window/main_state.h"
#include "tests/support/file_stands.h"
#include "tests/support/signing.h"
#include "tests/support/temp_dir.h"

using namespace zt::app;
using zt::support::kProgramSettingsFileName;
using zt::support::loadProgramSettings;
using zt::support::ProgramSettings;
using zt::support::writeFileAtomically;
using zt::test::makeStand;
using zt::test::Stand;
namespace fs = std::filesystem;

// The readers of the configuration, the program settings and the installer key take anything but a regular file
// within the limit as absent, and come back at once.
TEST(SmallFileReaders, TakeWhatIsNoRegularFileAsAbsent) {
    for (Stand stand : {Stand::TooLarge, Stand::Fifo, Stand::LinkToDevZero, Stand::Folder}) {
        SCOPED_TRACE(static_cast<int>(stand));
        zt::test::TempDir dir;
        makeStand(stand, dir.path() / kConfigurationFileName);
        TovixState state;
        state.m_nLanguage = 5;
        LoadConfiguration(state, dir.path());
        EXPECT_EQ(state.m_nLanguage, 0);

        makeStand(stand, dir.path() / kProgramSettingsFileName);
        std::string failure;
        EXPECT_EQ(loadProgramSettings(dir.path(), &failure).mirrorHost, ProgramSettings::defaults().mirrorHost);
        EXPECT_FALSE(failure.empty());

        const fs::path installer = dir.path() / "setup.bin";
        ASSERT_TRUE(writeFileAtomically(installer, "installer"));
        zt::test::SigningKey maker;
        const std::string signature = maker.sign("installer");
        const fs::path key = dir.path() / "maker.pem";
        ASSERT_TRUE(maker.writePublicKey(key));
        ASSERT_TRUE(VerifyDetachedSignature(installer, signature, key));
        fs::remove(key);
        makeStand(stand, key);
        EXPECT_FALSE(VerifyDetachedSignature(installer, signature, key));
    }
}
