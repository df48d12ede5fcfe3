#pragma once

class ControllerRegistry;
struct RunOptions;

// The chart route's binding: registers the chart controller, built at its first lookup with
// FetchTimeSeriesUseCase from the service registry.
namespace CurrencyBoardChartPageBinding {
void dependencies(ControllerRegistry& controllers, const RunOptions& options);
}
