// Draws a run's report as an SVG line chart: one panel per figure against game time, cash and
// income on a log scale, each panel labelled with its range.
#pragma once

#include "app/RunReport.h"

#include <filesystem>
#include <string>
#include <vector>

std::string RunReportSvg(const std::vector<RunReportRow>& rows);
// False when the file cannot be written.
bool WriteRunReportSvg(const std::filesystem::path& file, const std::vector<RunReportRow>& rows);
