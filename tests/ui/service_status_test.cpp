// The title area's line about the device service: shown on every page
// while the service can't be reached, gone once it answers; the program
// posts as before either way.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ServiceStatusLine.h"
#include "skin/LanguageStrings.h"
#include "tests/ui/support/ProgramHarness.h"

namespace {

using platform::Rect;
using platform::os::EndpointMessage;
using uitest::ProgramHarness;

using app::Ctl;

// Each page's button on the home page and the page's back button.
struct PageButtons {
  Ctl open, back;
};
constexpr PageButtons kPages[] = {{Ctl::kButtonsPageBtn, Ctl::kButtonsBack},
                                  {Ctl::kLightingPageBtn, Ctl::kLightBack},
                                  {Ctl::kPerformancePageBtn, Ctl::kPerfBack},
                                  {Ctl::kMacroPageBtn, Ctl::kMacroBack}};

// Pixels of the line's amber text in its area of the presented window.
int AmberPixels(ProgramHarness& p) {
  const Rect& a = app::ServiceStatusLine::kArea;
  int n = 0;
  for (int y = a.top; y < a.bottom; ++y)
    for (int x = a.left; x < a.right; ++x) {
      const platform::Argb c = p.H().Pixel(p.Main(), x, y);
      if (platform::ArgbR(c) > 150 && platform::ArgbG(c) > 80 && platform::ArgbB(c) < 110) ++n;
    }
  return n;
}

std::string NoServiceText(ProgramHarness& p) {
  return LookupText(p.ProgramFolder() + "Strings.xml", "MAIN", "NOSERVICE");
}

TEST(ServiceStatus, ShownOnEveryPageWhileTheServiceIsAbsent) {
  ProgramHarness p(ProgramHarness::Options{.bindService = false});
  p.Run([&] {
    ASSERT_FALSE(NoServiceText(p).empty());
    EXPECT_EQ(p.Dialog()->ServiceStatusText(), NoServiceText(p));
    EXPECT_GT(AmberPixels(p), 100) << "home page";
    for (const PageButtons& page : kPages) {
      p.Click(page.open);
      EXPECT_GT(AmberPixels(p), 100) << "page " << p.Dialog()->CurrentPage();
      p.Click(page.back);
    }
    p.FromService(0x50E, 0, 0);  // the blank page: the service answered, the line goes
    EXPECT_EQ(p.Dialog()->ServiceStatusText(), "");
  });
}

TEST(ServiceStatus, NotShownWhileTheServiceRuns) {
  ProgramHarness p;
  p.Run([&] {
    EXPECT_EQ(p.Dialog()->ServiceStatusText(), "");
    EXPECT_EQ(AmberPixels(p), 0);
    p.Click(Ctl::kPerformancePageBtn);
    p.Click(Ctl::kPolling4);
    EXPECT_EQ(p.Dialog()->ServiceStatusText(), "");
    EXPECT_EQ(AmberPixels(p), 0);
  });
}

// Each way the program learns that the service runs again takes the line
// away; a post that finds no service brings it back, and the change is
// still saved and posted to whoever listens later.
TEST(ServiceStatus, GoesWhenTheServiceAnswersAndComesBackWhenAPostFindsNoService) {
  enum class Answer { kMessageArrives, kPostSucceeds, kStartsUnasked };
  for (Answer answer : {Answer::kMessageArrives, Answer::kPostSucceeds, Answer::kStartsUnasked}) {
    SCOPED_TRACE(int(answer));
    ProgramHarness p;
    p.Run([&] {
      p.Click(Ctl::kPerformancePageBtn);
      p.StopService();
      p.Click(Ctl::kPolling4);
      EXPECT_EQ(p.SavedSettings().PollingRate, 1) << "saved even without a service";
      EXPECT_EQ(p.Dialog()->ServiceStatusText(), NoServiceText(p));
      EXPECT_GT(AmberPixels(p), 100);

      p.StartService();
      switch (answer) {
        case Answer::kMessageArrives: p.FromService(0x502, 0, 0); break;
        case Answer::kPostSucceeds:
          p.Click(Ctl::kPerformancePageBtn);  // already current: posts nothing
          EXPECT_FALSE(p.Dialog()->ServiceStatusText().empty());
          p.Click(Ctl::kPolling1);  // 125 Hz
          EXPECT_EQ(p.ServiceReceived(), (std::vector<EndpointMessage>{{0x4FD, 0, 1}}));
          break;
        case Answer::kStartsUnasked:
          p.H().RunFor(1000);
          EXPECT_FALSE(p.Dialog()->ServiceStatusText().empty()) << "looked for too soon";
          p.H().RunFor(1500);
          EXPECT_TRUE(p.ServiceReceived().empty()) << "looking for the service posts nothing";
          break;
      }
      EXPECT_EQ(p.Dialog()->ServiceStatusText(), "");
      EXPECT_EQ(AmberPixels(p), 0);
    });
  }
}

}  // namespace
