/*
 * Checks a detached signature over a file on disk against a public key file: one matching set is
 * accepted, then each refusal spoils a single input.
 */
#include <gtest/gtest.h>

#include "core/app/installer_signature.h"
#include "core/support/files.h"
#include "tests/support/signing.h"
#include "tests/support/temp_dir.h"

using namespace zt;

TEST(InstallerSignature, VerifiesOnlyTheSignedFileWithTheMakersKey) {
    test::TempDir dir;
    test::SigningKey maker, other;
    const auto key = dir.path() / "maker.pem";
    const auto otherKey = dir.path() / "other.pem";
    ASSERT_TRUE(maker.writePublicKey(key));
    ASSERT_TRUE(other.writePublicKey(otherKey));
    const auto file = dir.path() / "setup.bin";
    // At 70000 bytes the content exceeds 65536, so a verifier reading 64 KiB at a time needs a
    // second read.
    const std::string content(70000, 'i');
    ASSERT_TRUE(support::writeFileAtomically(file, content));
    const std::string signature = maker.sign(content);
    // Stops here because the refusals below would prove nothing with an empty signature.
    ASSERT_FALSE(signature.empty());

    EXPECT_TRUE(app::VerifyDetachedSignature(file, signature, key));
    EXPECT_FALSE(app::VerifyDetachedSignature(file, signature, otherKey));
    EXPECT_FALSE(app::VerifyDetachedSignature(file, signature, ""));
    EXPECT_FALSE(app::VerifyDetachedSignature(file, signature, dir.path() / "absent.pem"));
    EXPECT_FALSE(app::VerifyDetachedSignature(file, "", key));
    EXPECT_FALSE(app::VerifyDetachedSignature(dir.path() / "absent.bin", signature, key));
    // Comes last, since the checks above need the signed content; one appended byte makes 70001.
    ASSERT_TRUE(support::writeFileAtomically(file, content + "x"));
    EXPECT_FALSE(app::VerifyDetachedSignature(file, signature, key));
}
