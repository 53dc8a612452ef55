// A Web Worker that plays the odds of two fighters: it loads the page's own
// engine (valdrim.mjs and valdrim.wasm, which the browser has already fetched)
// without starting the game, and plays each question with the engine's
// valdrim_odds on this thread. The page ends the worker to cancel.
import Valdrim from './valdrim.mjs';

const engine = Valdrim({ noInitialRun: true });

// { id, sides: [text, text], battles } -> { id, answer, ms }: the answer null
// where a side does not read; ms the time the battles took, loading left out.
addEventListener('message', async ({ data: { id, sides, battles } }) => {
  const module = await engine;
  module.odds = { sides, battles, answer: null };
  const started = performance.now();
  const played = module._valdrim_odds() === 1;
  postMessage({ id, answer: played ? module.odds.answer : null, ms: performance.now() - started });
});
