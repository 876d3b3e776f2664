// Prints the side-by-side table from the Google Benchmark JSON of the C++ runs and the output
// of the bench.js runs, and fails when add, subtract or multiply is less than 4 times faster
// than break_infinity.js, or the C++ compare takes more than 1.5 times the C++ loop comparing
// plain doubles (BM_FloorCompare).
//
//     node report.js PAIRS CPP.json... -- JS.json...
//
// Every figure is the median over all the rounds of all the files given for its side.
'use strict';

const fs = require('fs');
const args = process.argv.slice(2);
const pairs = Number(args[0]);
const split = args.indexOf('--');
const cppFiles = args.slice(1, split);
const jsFiles = args.slice(split + 1);
const targets = new Set(['BM_Add', 'BM_Subtract', 'BM_Multiply']);
const speedup = 4;
const floorShare = 1.5;

function median(values) {
  const sorted = [...values].sort((x, y) => x - y);
  const middle = sorted.length >> 1;
  return sorted.length % 2 === 1 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

// C++: every repetition of every run, in ns per operation, by benchmark in the order first run.
const cppRounds = new Map();
for (const file of cppFiles) {
  for (const run of JSON.parse(fs.readFileSync(file, 'utf8')).benchmarks) {
    if (run.run_type === 'aggregate') continue;
    const scale = { ns: 1, us: 1e3, ms: 1e6, s: 1e9 }[run.time_unit];
    const name = run.run_name || run.name;
    if (!cppRounds.has(name)) cppRounds.set(name, []);
    cppRounds.get(name).push((run.real_time * scale) / pairs);
  }
}
const cppNs = (name) => (cppRounds.has(name) ? median(cppRounds.get(name)) : NaN);

// JavaScript: every round of every file (a file without rounds counts as one round).
const jsRounds = new Map();
for (const file of jsFiles) {
  const js = JSON.parse(fs.readFileSync(file, 'utf8'));
  for (const [name, value] of Object.entries(js)) {
    if (name === 'rounds' || name === 'sink') continue;
    const rounds = js.rounds && js.rounds[name] ? js.rounds[name] : [value];
    if (!jsRounds.has(name)) jsRounds.set(name, []);
    jsRounds.get(name).push(...rounds);
  }
}
const jsNs = (name) => (jsRounds.has(name) ? median(jsRounds.get(name)) : NaN);

const rows = [];
let failed = false;
for (const name of jsRounds.keys()) {
  if (!cppRounds.has(name)) continue;
  if (!jsRounds.has(name)) continue;
  const ratio = jsNs(name) / cppNs(name);
  const target = targets.has(name);
  if (target && !(ratio >= speedup)) failed = true;
  rows.push({ name, cppNs: cppNs(name), jsNs: jsNs(name), ratio, target });
}
for (const name of targets) if (!rows.some((r) => r.name === name)) failed = true;

const pad = (text, width) => String(text).padEnd(width);
console.log(`medians of ${cppRounds.get('BM_Add')?.length ?? 0} C++ rounds and ${jsRounds.get('BM_Add')?.length ?? 0} ` +
  'break_infinity.js rounds per operation');
console.log(`${pad('operation', 22)}${pad('C++ ns/op', 12)}${pad('break_infinity ns/op', 22)}${pad('ratio', 9)}target`);
for (const r of rows) {
  const verdict = r.target ? (r.ratio >= speedup ? `>= ${speedup}x: met` : `>= ${speedup}x: MISSED`) : '-';
  console.log(
    `${pad(r.name.replace('BM_', ''), 22)}${pad(r.cppNs.toFixed(2), 12)}${pad(r.jsNs.toFixed(2), 22)}` +
      `${pad(r.ratio.toFixed(1) + 'x', 9)}${verdict}`,
  );
}
if (jsRounds.has('Floor_Compare')) {
  console.log(`${pad('floor (plain pairs)', 22)}${pad('-', 12)}${pad(jsNs('Floor_Compare').toFixed(2), 22)}` +
    `${pad('-', 9)}the least a loop of this shape costs in JavaScript here`);
}
const compare = cppNs('BM_Compare');
const floor = cppNs('BM_FloorCompare');
const share = compare / floor;
if (!(share <= floorShare)) failed = true;
console.log(`C++ compare ${compare.toFixed(2)} ns against ${floor.toFixed(2)} ns comparing plain doubles in the same loop: ` +
  `${share.toFixed(2)}x (target <= ${floorShare}x: ${share <= floorShare ? 'met' : 'MISSED'})`);
if (cppRounds.has('BM_FieldsCompare')) {
  const fields = cppNs('BM_FieldsCompare');
  console.log(`  reading both fields of both numbers and comparing them with no rule at all: ${fields.toFixed(2)} ns, ` +
    `${(fields / floor).toFixed(2)}x the plain doubles (information, not a target)`);
}
process.exit(failed ? 1 : 0);
