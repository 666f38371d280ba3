// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include "calc/CaptionCell.h"
#include "calc/ChosenModel.h"
#include "calc/Comparison.h"
#include "calc/InstallPosition.h"
#include "calc/Judgement.h"
#include "calc/SizingChain.h"
#include "catalog/Catalog.h"

#include <QList>
#include <QString>

#include <cstdint>

// The one calculation record of the application and the engine working on it: the
// chosen model (catalog node references), the load case, the per-model constants of the
// body load check, the results and the finished report texts. Operations report failure
// through their Boolean result and the in-out ErrorMessage, never by throwing.
class TCaculate
{
public:
    TCaculate() = default;

    // --- Record -------------------------------------------------------------------
    QString PXPath;                     // rendering of the chosen product
    bool IsCaculateResultError = false; // a judgement of the last report failed
    QString ExportBase64Bitmap;         // reserved
    QString BenTiFuZaiDocExportContent; // reserved
    QString AllHtmlExportContent;       // HTML report of the last successful calculation
    QString AllDocExportContent;        // Word (MHT) report
    bool CaculateAllHtmlResult = false; // outcome of the last CaculateAllHtml

    TCatalogNode ACheckedNode; // drive type
    TCatalogNode BCheckedNode; // series
    TCatalogNode CCheckedNode; // variant
    TCatalogNode DCheckedNode; // shaft exit direction
    TCatalogNode ECheckedNode; // motor direction

    std::int32_t XianWeiChuanGanQi = 0; // limit sensors, 0..3

    double BenTiFuJiaPianXinZ = 0;            // m, added Z lever arm of the body
    double BenTiFuJiaPianXinY = 0;            // m, -1 where the model has none
    double DaoGuiYuPiDai_SiGanPianXinJuZ = 0; // m, rail to belt/screw axis in Z
    double DaoGuiYuPiDai_SiGanPianXinJuY = 0; // m, rail to belt/screw axis in Y, -1 where none
    double Fz = 0, Fy = 0;                    // N, permissible after speed derating
    double Mz = 0, My = 0, Mx = 0;            // N·m, permissible after speed derating

    TInstallPosition InstallPosition = TInstallPosition::Horizontal;
    double PianXinX = 0;         // mm, load offset Dx
    double PianXinY = 0;         // mm, load offset Dy
    double PianXinZ = 0;         // mm, load offset Dz
    double ZhiLiang = 0;         // kg, load mass
    double JiaSuDu = 0;          // m/s², acceleration = deceleration
    double DaoCheng = 0;         // mm, lead (travel per screw or pulley revolution)
    double YouXiaoXingCheng = 0; // mm, effective stroke
    double JianSuBi = 0;         // reduction ratio motor : drive (belt drives)
    double ZuiDaSuDu = 0;        // m/s, maximum speed

    double BenTiFuZaiJiSuanJieGuo = 0; // %, body load usage
    double DianJiXuYaoNiuJu = 0;       // N·m, torque the motor must deliver
    double ZuiDaZhuanSu = 0;           // r/min, highest motor speed
    double JiaSuShiJian = 0;           // s, acceleration time
    double JiaSuShiJianJingGao = 0;    // s, time to 3000 r/min at the same angular acceleration
    double YiGeXingChengShiJian = 0;   // s, one stroke
    double YiGeXingCheng = 0;          // mm, travel used by acceleration and deceleration

    // --- Model queries and input rules (uCaculate.cpp) ----------------------------------
    bool Validate(QString &ErrorMessage) const;
    QString GetDaoCheng() const;                                         // "5,10" or "" when the model is unknown
    double GetYouXiaoXingChengMaxValue() const;                          // mm
    QString GetRepeatAccuracy() const;                                   // "0.05" belt, "0.01" screw
    static QString GetInstallPositionName(TInstallPosition position);    // translated
    static QString InstallPositionSourceName(TInstallPosition position); // "水平", … untranslated
    void TranslateSelf() {}                                              // the record's texts are translated per report

    bool IsBeltDrive() const;     // the product rule of ProductRules.h for the chosen model
    bool HasSeveralLeads() const; // GetDaoCheng() lists more than one lead

    // What the product rules (ProductRules.h) offer for the chosen model: the parameter
    // page, sizing files, the command line and the sweeps ask the record.
    TModelCaptions ModelCaptions() const;
    QList<TInstallPosition> OfferedInstallPositions() const;
    QList<double> OfferedLeads() const; // from GetDaoCheng, in its order
    QList<double> OfferedReductionRatios() const;

    // Validate, body load and motor capability in one run, without building a report.
    // With a chain, every intermediate quantity is recorded in it as well (the
    // calculation sheet); without one the sizing records nothing beyond its results.
    bool CaculateSizing(QString &ErrorMessage, TSizingChain *chain = nullptr);
    // The calculation's refusals, translated: a figure it cannot take or make, and a model
    // the product tables hold no row for. The load-case forms refuse unreadable numbers
    // with the first.
    static QString BadFigureMessage(); // "计算错误，请输入正确的参数"
    static QString NoFormulaMessage(); // "未找到计算公式"

    // --- Body load (uCaculateBodyLoad.cpp) ----------------------------------------------
    bool CaculateBenTiFuZai(QString &ErrorMessage, TBodyLoadChain *chain = nullptr);
    static double DerateBySpeed(double v, double rated, double cap);
    // The speeds (m/s) at which the derating steps to its next divisor, ascending; a speed
    // equal to one still takes the divisor below it.
    static QList<double> DerateSpeedSteps();

    // --- Motor capability and motion times (uCaculateMotor.cpp) -------------------------
    bool CaculateMotorCapability(QString &ErrorMessage, TMotorChain *chain = nullptr);
    int GetRecommendedMotorPower(double Torque) const; // W, -1 when the series has none
    static int GetServoPowerForTorque(double Torque);  // W, -1 above 3.18 N·m

    // --- Judgements (uCaculateAssess.cpp) -----------------------------------------------
    // The five checks of the last sizing. Judge decides them without wording any text and
    // leaves the record as it is: for pass/fail and the judged figures alone, call
    // Judge().AllPassed(), Judge().Passed(kind) or read its figures; words come only from
    // TVerdicts::Text, Judgement or Judgements. AssessResults judges by the HTML report's
    // rules, sets IsCaculateResultError and words all five, in report order.
    TVerdicts Judge(TJudgementRules rules = TJudgementRules::Html) const;
    QList<TJudgement> AssessResults();

    // --- Reports ---------------------------------------------------------------------------
    // Forwarders onto the report layer (src/report/uCaculateReports.cpp), which builds the
    // reports from the record; nothing in the calculation calls them.
    bool CaculateAllHtml(QString &ErrorMessage); // BuildHtmlReport
    bool CaculateAllDoc(QString &ErrorMessage);  // BuildDocReport
    QString GetModelDesignation() const;         // ModelDesignationOf

    // The chosen drive type, series and variant: captions (empty for absent nodes) and
    // the product table rows that apply, looked up once per model.
    const TChosenModel &ChosenModel() const;

private:
    // The two calculations, handing what they work out to a recorder: one that fills the
    // chain, or one that does nothing, so that a sizing without a sheet does no more work.
    template <class TRecorder> bool BodyLoad(QString &ErrorMessage, const TRecorder &record);
    template <class TRecorder> bool MotorCapability(QString &ErrorMessage, const TRecorder &record);

    mutable TChosenModelCache FChosenModel;
};
