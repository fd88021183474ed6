#include "plugin/job_handling_panel.h"

#include <QtCore/QDir>
#include <QtCore/QJsonArray>

#include "plugin/confirmation.h"
#include "plugin/entry.h"
#include "tests/support/availability.h"
#include "tests/support/test_panel.h"
#include "tests/support/warnings.h"

namespace kesto {
namespace {

using namespace test;

TEST(EntryObject, OnePanelForThePrintDialogAlone) {
  TestPlatform platform;
  TestHost host(platform);
  KestoPrintPdeVq250nJCPDEPlugIn entry;
  const QString dialog = u"BDB091F4-E57F-11D3-B5CC-0050E4603277"_s;
  for (const QString& type : {dialog.toLower(), dialog + u' ', u""_s, QString()}) {
    const PanelList panels = entry.PDEPanelsForType(type, &host);
    EXPECT_TRUE(panels && panels->empty()) << type << ": none instead of no panel";
  }
  EXPECT_EQ(entry.PDEPanelsForType(dialog, &host)->size(), 1U);
  EXPECT_FALSE(entry.PDEPanelsForType(dialog, nullptr)) << "there is no host to work for";
}

TEST(Construction, TheHostPartOfThreeSchemes) {
  TestPlatform platform;
  TestPanel panel(platform);
  // Each URI and what is kept of it, nothing for none; "_" stands for a blank.
  const QString uris =
      u"socket://192.168.1.20:9100>192.168.1.20 ipp://printer.local/ipp/print>printer.local "
      "lpd://Printer.Local:515/queue?x=a:b@c>Printer.Local "
      "ipp://user:secret@printer.local:631>printer.local socket://[fe80::1%25eth0]:9100>[fe80::1%25eth0] "
      "ipp://[2001:db8::7]/ipp>[2001:db8::7] ipp://host?waitjob=false>host "
      "ipp://[v1.fe80::1+eth0]:631/>[v1.fe80::1+eth0] ipp://host-1.local.:631>host-1.local. "
      "IPP://printer.local> ipps://printer.local> dnssd://Printer.ipp.tcp.local/> ipp:/printer.local> "
      "ipp:printer.local> socket://:9100> ipp://[::1> ipp://[::1]x> ipp://[]/> ipp://[host]/> "
      "ipp://[127.0.0.1]/> ipp://[v1.%25]/> ipp://[::1%eth0]/> ipp://::1]> lpd://two_words/> "
      "lpd://host:port/> lpd://100%/> socket://dr\u00FCck:9100> socket:///path> socket:> ipp> >"_s;
  for (const QString& row : uris.split(u' ')) {
    const QString kept = row.section(u'>', 1);
    panel.host.session.currentPrinter->deviceUri = row.section(u'>', 0, 0).replace(u'_', u' ');
    const QVariant address = TestController(panel.host).mfpURL();
    EXPECT_EQ(address.toString(), kept) << row;
    EXPECT_EQ(address.isNull(), kept.isEmpty()) << row;
  }
}

TEST(Construction, EncodingModelAndFeaturesOfThePpd) {
  constexpr int macRoman = 30;
  TestPlatform platform;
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
    const TestPanel panel(platform, lines);
    EXPECT_EQ(panel.fact("ppdEncoding"), encoding) << lines;
    EXPECT_EQ(panel.fact("modelStringRef").toString(), model) << lines;
    EXPECT_EQ(panel.fact("modelStringRef").isNull(), model.isNull()) << lines;
  }
  using Flags = std::tuple<const char*, bool, bool>;
  for (const auto& [value, isPrintSystem, isDirectory] :
       {Flags{"True", true, true}, Flags{"TRUE", true, true}, Flags{"False", false, false},
        Flags{"FALSE", false, false}, Flags{"false", true, false}, Flags{"true", true, false},
        Flags{"", true, false}}) {
    const QByteArray quoted = QByteArray(": \"") + value + "\"\n";
    const TestPanel panel(platform, "*ARKestoPrintSystem" + quoted + "*ARActiveDirectory" + quoted);
    EXPECT_EQ(panel.fact("kesto_print_system"), isPrintSystem) << value;
    EXPECT_EQ(panel.fact("active_directory"), isDirectory) << value;
  }
}

// Without constraint handling, a PPD or a printer there are fewer facts, and the panel works all the same.
TEST(Construction, HostsWithoutSomeFacilities) {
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
    EXPECT_EQ(panel.fact("ppdEncoding").isNull(), !hasPpd);
    EXPECT_EQ(panel.fact("active_directory"), hasPpd);
    EXPECT_EQ(panel.fact("preferenceName").toString(), hasPrinter ? printerDomain : QString());
    EXPECT_EQ(panel.fact("mfpURL").isNull(), !hasPrinter || lack == Address);
    EXPECT_EQ(panel.fact("folderList").isNull(), !hasPrinter)
        << "also under directory operation it is loaded";
    panel.restore();
    panel.save();
    EXPECT_TRUE(panel.controller->shouldPrint());
    EXPECT_EQ(platform.defaults.domains.size(), hasPrinter ? 1 : 0);
    panel.host.expect(u"jobSuspend=%1"_s.arg(hasPpd ? 2 : 0));
  }
}

TEST(PanelProtocol, FixedAnswersAndAViewThatIsMadeOnce) {
  TestPlatform platform;
  platform.encoding = TextEncoding::MacCentralEurope;
  TestPanel panel(platform);
  EXPECT_EQ(panel.fact("systemEncoding"), 29);
  EXPECT_EQ(panel.fact("hasInited"), false);
  EXPECT_EQ(panel.controller->panelKind(), u"kesto.print.pde.vq250n.JobControlKind"_s);
  EXPECT_EQ(panel.controller->supportedPPDOptionKeys().join(u' '),
            u"ARPrintRelease ARRetention ARDocFiling ARHoldKey ARDocumentFiling ARCustomFolderName "
            "ARCustomFolderPIN ARAccountLogin ARAccountPassword ARUserNumber ARUserName ARJobName"_s);
  EXPECT_TRUE(panel.controller->shouldHide() && panel.controller->shouldShowHelp());
  const QString name = panel.controller->panelName();
  EXPECT_EQ(name, u"Job Handling"_s);
  EXPECT_EQ(panel.controller->panelName().constData(), name.constData()) << "it is looked up once";
  PanelView* view = panel.controller->panelView();
  ASSERT_NE(view, nullptr);
  button(*view, "retention").setTitle(u"Changed"_s);
  panel.controller->willShow();
  panel.restore();
  EXPECT_EQ(panel.controller->panelView(), view);
  EXPECT_EQ(button(*view, "retention").title(), u"Changed"_s);
}

// The same rules hold on each layout. Controls that a layout lacks are left out.
TEST(PanelProtocol, TheLayoutFollowsTheMode) {
  using Case = std::tuple<int, Text, Text, Text>;  // mode, print settings, the user's operations, controls
  for (const auto& [mode, settings, operations, controls] :
       {Case{3, "", "", ""}, Case{7, "", "", ""}, Case{4, "jobSuspend=3", "folder=0", "hold=1"},
        Case{4, "jobSuspend=1 filing=1", "hold=0", "folder=1"},
        Case{4, "jobSuspend=2", "folder=2;folderName=n;folderNameButton", "folderName=n focus="},
        Case{5, "jobSuspend=3", "item=0", "hold=1"}, Case{5, "jobSuspend=1 filing=1", "hold=0", "item=1"},
        Case{5, "jobSuspend=2", "item=3;who=1", "focus=userNumber"},
        Case{5, "", "getFolderNameButton", "item=1"}}) {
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
    if (mode == 5) setControls(*view, "printersAddress=");  // there is no printer to ask
    for (const QString& operation : operations.split(u';'))
      EXPECT_TRUE(operate(*view, operation)) << operation;
    expectControls(*view, controls);
    expectRulesHold(*view, {firstFolderItem});
  }
}

TEST(ShouldPrint, AsksForTheEntryOfTheChoiceInForce) {
  using Case = std::tuple<Text, Text, bool>;
  const QStringList alert{
      u"Hinweis"_s, u"Bitte prüfen Sie die folgenden Einstellungen.\nAnmeldename\nBenutzernummer"_s, u"OK"_s};
  for (const auto& [controls, operation, isEntered] :
       {Case{"userNumber=4", "jobNameButton", false}, Case{"loginName=jdoe", "jobNameButton", true},
        Case{"loginName=jdoe", "loginNameButton", true}, Case{"", "loginNameButton", false},
        Case{"loginName=jdoe", "who=1", false}, Case{"userNumber=4", "who=1", true},
        Case{"userNumber=4 loginNameButton=1", "who=1", true}}) {
    SCOPED_TRACE(controls + u" "_s + operation);
    for (const bool isAsked : {true, false}) {
      TestPlatform platform(QLocale::German);
      TestPanel panel(platform, isAsked ? "*ARKestoPrintSystem: \"True\"\n" : "");
      panel.restore();
      setControls(panel.view(), controls);
      EXPECT_TRUE(operate(panel.view(), operation));
      const auto before = platform.defaults.domains;
      const bool prints = isEntered || !isAsked;
      EXPECT_EQ(panel.controller->shouldPrint(), prints);
      EXPECT_EQ(platform.alerts, prints ? std::vector<QStringList>() : std::vector{alert});
      EXPECT_EQ(platform.defaults.domains != before, prints) << "a refused job is not remembered";
    }
  }
}

TEST(ShouldPrint, RestoresAndSavesWithoutAnEarlierRecord) {
  TestPlatform platform;
  TestPanel panel(platform);
  panel.host.put("jobSuspend=1 userName=41");
  EXPECT_TRUE(panel.controller->shouldPrint());
  panel.host.expect("jobSuspend=1 userName=41 userName2=41 holdButton=0");
  setControls(panel.view(), "userName=later userNameButton=1");
  EXPECT_TRUE(panel.controller->shouldPrint());
  EXPECT_EQ(panel.fact("prefHoldButtonFlag"), 8) << "the entries are read back at once";
  expectControls(panel.view(), "userName=later");
  panel.host.expect("userName=41");
  EXPECT_EQ(platform.remembered().value(u"user name"_s), u"later"_s);
  setControls(panel.view(), "userName=never");
  panel.host.settings.reset();
  EXPECT_TRUE(panel.controller->shouldPrint());
  EXPECT_EQ(platform.remembered().value(u"user name"_s), u"later"_s) << "without print settings";
}

// The pairs as "label=value", sorted, with "_" for blanks.
QString linesOf(const QMap<QString, QString>& summary) {
  QStringList lines;
  for (auto it = summary.begin(); it != summary.end(); ++it)
    lines.append(it.key() + u'=' + it.value());
  return lines.join(u'/').replace(u' ', u'_');
}

TEST(Summary, ListsOnlyTheChoicesOfTheLayout) {
  using Case = std::tuple<int, const char*, Text, Text>;
  for (const auto& [mode, ppdLines, controls, summary] :
       {Case{6, "", "userName=jane", "Auftragsname=report/Benutzername=jane/Zurückhalten=Aus"},
        Case{6, "", "retention=1 item=0 hold=2 userNameStaticText=::A:B:",
             "A:B=Jane_Doe/Auftragsname=report/Haltemodus=Probedruck/Ordner=Schnellablage/Zurückhalten=Ein"},
        Case{4, "", "retention=1",
             "Auftragsname=report/Benutzername=Jane_Doe/Haltemodus=Nur_zurückhalten/Zurückhalten=Ein"},
        Case{6, "*ARActiveDirectory: \"True\"\n", "", "Auftragsname=report"}}) {
    TestPlatform platform(QLocale::German);
    TestPanel panel(platform, ppdLines);
    panel.controller->uiMode = mode;
    panel.host.settings->setJobName(u"report"_s);
    EXPECT_EQ(linesOf(panel.controller->summaryInfo()), u""_s) << "before the controls are ready";
    panel.restore();
    setControls(panel.view(), controls);
    EXPECT_EQ(linesOf(panel.controller->summaryInfo()), summary);
  }
  PanelGroups bare;  // what is absent is left out
  bare.state.hasInited = true;
  bare.state.outlets.jobNameStaticText = nullptr;
  bare.state.outlets.userNameEditText = bare.state.outlets.loginNameEditText = nullptr;
  EXPECT_EQ(linesOf(summaryOf(bare.state)), u"Retention=Off"_s);
  EXPECT_TRUE(isAuthenticationEntered(bare.state));
  bare.state.outlets.authenticationRadioButton = nullptr;
  EXPECT_FALSE(isAuthenticationEntered(bare.state));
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

TEST_F(Resources, AMissingImageOrRequestIsLeftOut) {
  platform.remember({{u"files"_s, QJsonArray{jsonOf({.name = u"Akten"_s, .password = true})}}});
  for (const QString& missing : {u"listfiles2.xml"_s, u"lock.png"_s, u"space.png"_s})
    ASSERT_TRUE(QFile::remove(pathOf(missing)));
  TestPanel panel(platform);
  EXPECT_TRUE(panel.controller->shouldPrint());
  panel.host.expect("jobSuspend=0");
  const auto items = popUp(panel.view(), "item").items();
  EXPECT_FALSE(items.front().image.has_value());
  EXPECT_TRUE(items.back().image->name == u"lock" && items.back().image->path.isNull());
}

// A name without an operation is reported, and its control then does nothing.
TEST_F(Resources, UnknownActionsAndRulesAreReported) {
  QByteArray form = bytesOf(pathOf(u"JobControl6.ui"_s));
  const ExpectedWarning ofAction("retentionCheckBox names the unknown action retentionCBoxProcs:");
  const ExpectedWarning ofRule("authenticationMatrix asks for the unknown rule loginNamesButtonEnabled");
  form.replace(">retentionCBoxProc:", ">retentionCBoxProcs:")
      .replace("loginNameButtonEnabled", "loginNamesButtonEnabled");
  writeFile(pathOf(u"JobControl6.ui"_s), form);
  TestPanel panel(platform);
  EXPECT_TRUE(operate(panel.view(), "retention") && operate(panel.view(), "who=1"));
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
    QFile::copy(QStringLiteral(KESTO_TEST_DATA "/unclosed-widget.ui"), pathOf(u"JobControl6.ui"_s));
  }
}

}  // namespace
}  // namespace kesto
