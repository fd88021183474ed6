#include "plugin/job_handling_panel.h"

#include <QtCore/QDir>
#include <QtCore/QJsonArray>

#include "hosts/session/panel_host.h"
#include "plugin/entry.h"
#include "tests/support/availability.h"
#include "tests/support/test_panel.h"
#include "tests/support/warnings.h"

namespace kesto {
namespace {

using namespace test;

bool isNone(const QVariant& fact) {
  return fact.isNull() && fact.isValid();
}

TEST(EntryObject, OnePanelForThePrintDialogAlone) {
  TestPlatform platform;
  TestHost host(platform);
  KestoPrintPdeVq250nJCPDEPlugIn entry;
  EXPECT_TRUE(entry.initWithBundle(*platform.bundle()));
  for (const QString& type :
       {u"bdb091f4-e57f-11d3-b5cc-0050e4603277"_s, u"BDB091F4-E57F-11D3-B5CC-0050E4603277 "_s,
        u"FB2E0DBC-E57F-11D3-B5CC-0050E4603277"_s, u""_s, QString()}) {
    const PanelList panels = entry.PDEPanelsForType(type, &host);
    ASSERT_TRUE(panels) << "none instead of no panel";
    EXPECT_TRUE(panels->empty()) << type;
  }
  const PanelList first = entry.PDEPanelsForType(QLatin1String(printDialogType), &host);
  const PanelList second = entry.PDEPanelsForType(QLatin1String(printDialogType), &host);
  ASSERT_EQ(first->size(), 1U);
  ASSERT_EQ(second->size(), 1U);
  EXPECT_NE(first->front(), second->front());
  EXPECT_FALSE(entry.PDEPanelsForType(QLatin1String(printDialogType), nullptr))
      << "there is no host to work for";
}

TEST(Construction, TheHostPartOfThreeSchemes) {
  TestPlatform platform;
  TestPanel panel(platform);
  // Each URI and what is kept of it, "none" for nothing; "_" stands for a blank.
  const QStringList uris =
      u"socket://192.168.1.20:9100>192.168.1.20 ipp://printer.local/ipp/print>printer.local "
      "lpd://Printer.Local:515/queue?x=a:b@c>Printer.Local ipp://user:secret@printer.local:631>printer.local "
      "socket://[fe80::1%25eth0]:9100>[fe80::1%25eth0] ipp://[2001:db8::7]/ipp>[2001:db8::7] "
      "ipp://host?waitjob=false>host ipp://[v1.fe80::1+eth0]:631/>[v1.fe80::1+eth0] "
      "ipp://host-1.local.:631>host-1.local. "
      "IPP://printer.local>none ipps://printer.local>none dnssd://Printer.ipp.tcp.local/>none "
      "usb://Kesto/VQ-250n>none "
      "ipp:/printer.local>none socket://:9100>none ipp://[::1>none ipp://[::1]x>none ipp://[]/>none "
      "ipp://[host]/>none "
      "ipp://[127.0.0.1]/>none ipp://::1]>none ipp://fe80::1/>none lpd://two_words/>none "
      "lpd://host:port/>none "
      "lpd://100%/>none socket://dr\u00FCck:9100>none socket:///path>none socket:>none ipp>none >none"_s
          .split(u' ');
  for (const QString& row : uris) {
    const QString kept = row.section(u'>', 1);
    panel.host.session.currentPrinter->deviceUri = row.section(u'>', 0, 0).replace(u'_', u' ');
    const QVariant address = TestController(panel.host).mfpURL();
    EXPECT_EQ(isNone(address) ? u"none"_s : address.toString(), kept) << row;
  }
}

TEST(Construction, EncodingModelAndFeaturesOfThePpd) {
  constexpr int macRoman = 30;
  using Case = std::tuple<const char*, int, Text>;
  for (const auto& [lines, encoding, model] :
       {Case{"*LanguageEncoding: ISOLatin1\n*ModelName: \"K\xE9\"\n", 5, "K\u00E9"},
        Case{"*LanguageEncoding: WindowsANSI\n*ModelName: \"K\x80\"\n", 12, "K\u20AC"},
        Case{"*LanguageEncoding: JIS83-RKSJ\n*ModelName: \"K\x8A\xBF\"\n", 8, "K\u6F22"},
        Case{"*LanguageEncoding: UTF-8\n*ModelName: \"K\xC3\xA9\"\n", 4, "K\u00E9"},
        Case{"*LanguageEncoding: UTF8\n*ModelName: \"K\xFF\"\n", 4, nullptr},
        Case{"*LanguageEncoding: utf8\n*ModelName: \"K\x8E\"\n", macRoman, "K\u00E9"},
        Case{"*LanguageEncoding: MacStandard\n", macRoman, nullptr},
        Case{"*ModelName: \"K\"\n", macRoman, "K"}}) {
    TestPlatform platform;
    const TestPanel panel(platform, lines);
    EXPECT_EQ(panel.fact("ppdEncoding"), encoding) << lines;
    EXPECT_EQ(panel.fact("modelStringRef").toString(), model) << lines;
    EXPECT_EQ(isNone(panel.fact("modelStringRef")), model.isNull()) << lines;
    EXPECT_EQ(panel.fact("preferenceName"), printerDomain);
  }
  using Flags = std::tuple<const char*, bool, bool>;
  for (const auto& [value, isPrintSystem, isDirectory] :
       {Flags{"True", true, true}, Flags{"TRUE", true, true}, Flags{"False", false, false},
        Flags{"FALSE", false, false}, Flags{"false", true, false}, Flags{"true", true, false},
        Flags{"1", true, false}, Flags{"Yes", true, false}, Flags{"", true, false}}) {
    TestPlatform platform;
    const QByteArray quoted = QByteArray(": \"") + value + "\"\n";
    const TestPanel panel(platform, "*ARKestoPrintSystem" + quoted + "*ARActiveDirectory" + quoted);
    EXPECT_EQ(panel.fact("kesto_print_system"), isPrintSystem) << value;
    EXPECT_EQ(panel.fact("active_directory"), isDirectory) << value;
  }
}

// Without constraint handling, a PPD or a printer there are fewer facts, and the panel works all the same.
TEST(Construction, HostsThatLackSomething) {
  enum Lack { Nothing, Constraints, Ppd, CurrentPrinter, Address };
  for (const Lack lack : {Nothing, Constraints, Ppd, CurrentPrinter, Address}) {
    SCOPED_TRACE(lack);
    TestPlatform platform;
    TestPanel panel(platform, "*ModelName: \"K\"\n*ARActiveDirectory: \"True\"\n");
    platform.defaults = {};
    if (lack == Constraints) panel.host.handlesConstraints = false;
    if (lack == Ppd) panel.host.ppd = nullptr;
    if (lack == CurrentPrinter) panel.host.session.currentPrinter.reset();
    if (lack == Address) panel.host.session.currentPrinter->deviceUri = QString();
    panel.controller = std::make_unique<TestController>(panel.host);
    const bool hasPpd = lack != Constraints && lack != Ppd;
    const bool hasPrinter = hasPpd && lack != CurrentPrinter;
    EXPECT_EQ(panel.fact("useConstraintHandling"), lack != Constraints);
    EXPECT_EQ(isNone(panel.fact("ppdEncoding")), !hasPpd);
    EXPECT_EQ(isNone(panel.fact("modelStringRef")), !hasPpd);
    EXPECT_EQ(panel.fact("active_directory"), hasPpd);
    EXPECT_EQ(isNone(panel.fact("preferenceName")), !hasPrinter);
    EXPECT_EQ(isNone(panel.fact("mfpURL")), !hasPrinter || lack == Address);
    EXPECT_EQ(isNone(panel.fact("folderList")), !hasPrinter);
    EXPECT_EQ(platform.defaults.accesses, hasPrinter ? 4 : 0);
    panel.restore();
    panel.save();
    EXPECT_TRUE(panel.controller->shouldPrint());
    EXPECT_EQ(platform.defaults.domains.size(), hasPrinter ? 1 : 0);
    panel.host.expect(u"jobSuspend=%1"_s.arg(hasPpd ? 2 : 0));
  }
}

TEST(Construction, FoldersAreLoadedWhateverTheFeatures) {
  TestPlatform platform;
  platform.remember({{u"hold button"_s, 8}, {u"address"_s, u"there"_s}});
  const TestPanel panel(platform, ppdOfModel + "*ARKestoPrintSystem: \"True\"\n");
  EXPECT_EQ(panel.fact("kesto_print_system"), true);
  EXPECT_EQ(panel.fact("folderList"), QVariantList());
  EXPECT_EQ(panel.fact("addressStringRef"), u"there"_s);
  EXPECT_EQ(panel.fact("prefHoldButtonFlag"), 8);
  EXPECT_EQ(panel.fact("presetHoldButtonFlag"), 0);
}

TEST(PanelProtocol, FixedAnswers) {
  TestPlatform platform;
  platform.encoding = TextEncoding::MacCentralEurope;
  TestPanel panel(platform);
  EXPECT_EQ(panel.controller->panelKind(), u"kesto.print.pde.vq250n.JobControlKind"_s);
  EXPECT_EQ(panel.controller->supportedPPDOptionKeys().join(u' '),
            u"ARPrintRelease ARRetention ARDocFiling ARHoldKey ARDocumentFiling ARCustomFolderName "
            "ARCustomFolderPIN ARAccountLogin ARAccountPassword ARUserNumber ARUserName ARJobName"_s);
  EXPECT_TRUE(panel.controller->shouldHide() && panel.controller->shouldShowHelp());
  const QString name = panel.controller->panelName();
  EXPECT_EQ(name, u"Job Handling"_s);
  EXPECT_EQ(panel.controller->panelName().constData(), name.constData()) << "it is looked up once";
  panel.controller->PPDOptionKeyValueDidChange(u"ARJobName"_s, u"x"_s);
  EXPECT_EQ(panel.fact("systemEncoding"), 29);
  EXPECT_EQ(panel.host.all(), u""_s);
  QString error = u"untouched"_s;
  EXPECT_TRUE(panel.controller->restoreValuesAndReturnError(&error));
  EXPECT_TRUE(panel.controller->saveValuesAndReturnError(&error));
  EXPECT_EQ(error, u"untouched"_s);
}

TEST(PanelProtocol, TheViewIsMadeAndPreparedOnce) {
  TestPlatform platform;
  TestPanel restored(platform);
  restored.restore();
  EXPECT_EQ(restored.fact("hasInited"), true);
  EXPECT_TRUE(restored.controller->isPanelViewRetained());
  PanelView* view = restored.controller->panelView();
  button(*view, "retentionCheckBox").setTitle(u"Changed"_s);
  restored.controller->willShow();
  restored.restore();
  EXPECT_EQ(restored.controller->panelView(), view);
  EXPECT_EQ(button(*view, "retentionCheckBox").title(), u"Changed"_s);

  TestPanel viewed(platform);
  EXPECT_EQ(viewed.fact("hasInited"), false);
  ASSERT_NE(viewed.controller->panelView(), nullptr);
  viewed.restore();
  EXPECT_FALSE(viewed.controller->isPanelViewRetained());
}

// The same rules hold on each layout; what it lacks is done without.
TEST(PanelProtocol, TheLayoutFollowsTheMode) {
  using Case = std::tuple<int, Text, Text, Text>;  // mode, print settings, the user's operations, controls
  for (const auto& [mode, settings, operations, controls] :
       {Case{3, "", "", ""}, Case{7, "", "", ""},
        Case{4, "jobSuspend=3", "folderSelectionMatrix=0", "suspendMatrix=1"},
        Case{4, "jobSuspend=1 filing=1", "suspendMatrix=0", "folderSelectionMatrix=1"},
        Case{4, "jobSuspend=2", "folderSelectionMatrix=2;folderName=n;folderNameButton",
             "folderName=n focus="},
        Case{5, "jobSuspend=3", "folderSelectionPopup=0", "suspendMatrix=1"},
        Case{5, "jobSuspend=1 filing=1", "suspendMatrix=0", "folderSelectionPopup=1"},
        Case{5, "jobSuspend=2", "folderSelectionPopup=3;authenticationMatrix=1", "focus=userNumber"},
        Case{5, "", "printersAddress=;getFolderNameButton", "folderSelectionPopup=1"}}) {
    SCOPED_TRACE(testing::Message() << mode << ": " << operations);
    TestPlatform platform;
    platform.remember({{u"files"_s, QJsonArray{jsonOf({.name = u"Safe"_s, .password = true})}}});
    TestPanel panel(platform);
    panel.controller->uiMode = mode;
    panel.host.put(settings);
    panel.restore();
    panel.save();
    PanelView* view = panel.controller->panelView();
    ASSERT_EQ(view != nullptr, !operations.isEmpty());
    if (view == nullptr) continue;
    for (const QString& operation : operations.split(u';'))
      EXPECT_TRUE(operate(*view, operation)) << operation;
    expectControls(*view, controls);
    expectRulesHold(*view, {firstFolderItem});
  }
}

// A bundle with a copy of the resources.
class Resources : public testing::Test {
 protected:
  Resources() {
    const QDir resources(Bundle::find(u"JobHandling.pde"_s) + u"/Resources"_s);
    EXPECT_TRUE(QDir(m_copy.path()).mkdir(u"Resources"_s));
    for (const QString& file : resources.entryList(QDir::Files))
      QFile::copy(resources.filePath(file), pathOf(file));
    platform.bundleOfPanel = std::make_shared<const Bundle>(m_copy.path(), QLocale(QLocale::English));
  }
  QString pathOf(const QString& file) const { return m_copy.filePath(u"Resources/"_s + file); }

  QTemporaryDir m_copy;
  TestPlatform platform;
};

TEST_F(Resources, AMissingImageOrRequestIsDoneWithout) {
  const QJsonObject folder{{u"name"_s, u"Akten"_s}, {u"password"_s, true}};
  platform.remember({{u"files"_s, QJsonArray{folder}}});
  bool hasSpace = true;
  for (const QString& missing : {u"listfiles2.xml"_s, u"lock.png"_s, u"space.png"_s}) {
    ASSERT_TRUE(QFile::remove(pathOf(missing)));
    hasSpace = hasSpace && missing != u"space.png";
    TestPanel panel(platform);
    EXPECT_TRUE(panel.controller->shouldPrint());
    panel.host.expect("jobSuspend=0");
    const auto items = popUp(panel.view(), "folderSelectionPopup").items();
    EXPECT_EQ(items.front().image.has_value(), hasSpace) << missing;
    EXPECT_EQ(items.back().image->name, u"lock"_s);
    EXPECT_EQ(items.back().image->path.isNull(), missing != u"listfiles2.xml") << missing;
  }
}

TEST_F(Resources, AHostsLookNeverLoadsTheLayout) {
  ASSERT_TRUE(QFile::rename(pathOf(u"JobControl6.ui"_s), pathOf(u"away"_s)));
  PanelHost host(platform);
  EXPECT_EQ(host.loadedView(), nullptr);
  KestoPrintPdeVq250nJCPDEPlugIn entry;
  ASSERT_TRUE(host.openPanel(entry));
  {
    const ExpectedWarning warning("JobControl6.ui: no such resource");
    host.panel()->restoreValuesAndReturnError(nullptr);
  }
  ASSERT_TRUE(QFile::rename(pathOf(u"away"_s), pathOf(u"JobControl6.ui"_s)));
  EXPECT_EQ(host.loadedView(), nullptr);
  PanelView* view = host.panel()->panelView();
  EXPECT_NE(view, nullptr);
  EXPECT_EQ(host.loadedView(), view);
}

// A name without an operation is reported, and its control then does nothing.
TEST_F(Resources, UnknownActionsAndRulesAreReported) {
  QFile layout(pathOf(u"JobControl6.ui"_s));
  ASSERT_TRUE(layout.open(QIODevice::ReadWrite));
  QByteArray form = layout.readAll();
  const ExpectedWarning ofAction("retentionCheckBox names the unknown action retentionCBoxProcs:");
  const ExpectedWarning ofRule("authenticationMatrix asks for the unknown rule loginNamesButtonEnabled");
  form.replace(">retentionCBoxProc:", ">retentionCBoxProcs:")
      .replace("loginNameButtonEnabled", "loginNamesButtonEnabled");
  ASSERT_TRUE(layout.resize(0) && layout.seek(0) && layout.write(form) > 0 && layout.flush());
  TestPanel panel(platform);
  EXPECT_TRUE(operate(panel.view(), "retentionCheckBox") && operate(panel.view(), "authenticationMatrix=1"));
  EXPECT_FALSE(isAvailable(field(panel.view(), "loginName")));
  EXPECT_TRUE(isAvailable(button(panel.view(), "loginNameButton"))) << "the other rules run all the same";
}

TEST_F(Resources, ALayoutThatIsMissingOrDamagedGivesNoView) {
  ASSERT_TRUE(QFile::remove(pathOf(u"JobControl6.ui"_s)));
  for (const char* fault : {"JobControl6.ui: no such resource", "JobControl6.ui: line 6: "}) {
    const ExpectedWarning warning(fault);
    TestPanel panel(platform);
    EXPECT_EQ(panel.controller->panelView(), nullptr);
    panel.restore();
    EXPECT_TRUE(panel.controller->shouldPrint());
    panel.host.expect("jobSuspend=0");
    EXPECT_EQ(panel.controller->panelName(), u"Job Handling"_s);
    QFile::copy(QStringLiteral(KESTO_TEST_DATA "/unclosed-widget.ui"), pathOf(u"JobControl6.ui"_s));
  }
}

}  // namespace
}  // namespace kesto
