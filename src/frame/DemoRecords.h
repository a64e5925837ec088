#pragma once

class QString;

// Fills a project database that holds no test yet with two sample plate load tests: one with
// three dial gauges and one with a single gauge on a lever arm, each with first loading,
// unloading and reloading. A project that already holds tests is left as it is.
void addDemoRecords(const QString& projectDatabase);
