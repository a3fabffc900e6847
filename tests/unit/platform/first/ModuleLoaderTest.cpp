/*
 * Checks ModuleLoader, which loads a shared object by name or path and looks up symbols in it. A
 * missing object or symbol shows up as a std::runtime_error from symbol() that names what was
 * missing; the constructor itself does not throw. The tests also cover executableFolder, the
 * folder of the running program.
 */
#include "platform/first/ModuleLoader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

namespace {

using fl::ModuleLoader;
using testing::HasSubstr;

// Returns the runtime_error message from the lookup, or "no failure" if the lookup succeeds.
std::string failureOf(ModuleLoader& loader, const char* symbol) {
  try {
    loader.symbol(symbol);
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return "no failure";
}

TEST(ModuleLoader, GivesTheSymbolsOfTheObjectItLoaded) {
  ModuleLoader math("libm.so.6");
  using Cosine = double (*)(double);
  // The returned address is cast to the function's real type before calling it.
  const auto cosine = reinterpret_cast<Cosine>(math.symbol("cos"));
  ASSERT_NE(cosine, nullptr);
  EXPECT_DOUBLE_EQ(cosine(0.0), 1.0);
  EXPECT_THAT(failureOf(math, "vestrel_no_such_entry"), HasSubstr("lacks vestrel_no_such_entry"));
}

TEST(ModuleLoader, AnObjectThatIsNotThereIsNamedInTheFailure) {
  // The constructor is outside failureOf's try, so a missing object must not throw until a symbol
  // is asked for.
  ModuleLoader missing("/nonexistent/vestrel-program.so");
  EXPECT_THAT(failureOf(missing, "vestrel_program_run"),
              HasSubstr("/nonexistent/vestrel-program.so"));
}

TEST(ModuleLoader, KnowsTheFolderOfTheRunningExecutable) {
  // The test binary is run from a folder named tests.
  EXPECT_THAT(ModuleLoader::executableFolder(), testing::EndsWith("/tests"));
}

}  // namespace
