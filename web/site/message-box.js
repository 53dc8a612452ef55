// The message boxes the engine asks, each made from the page's one template and
// opened by first-paint.js's openBox, which opened the first question of a
// start before any module ran: that question's answer is taken from there, and
// the engine's own asking of it shows nothing more.
import { Input } from './input.js';

const kAnswers = { yes: Input.BoxYes, no: Input.BoxNo, ok: Input.BoxYes };

export class MessageBoxes {
  // template: the page's box template; openBox, takeFirstAnswer: first-paint.js's;
  // firstQuestion: its text and caption; answered(code): queues an answer.
  constructor({ template, openBox, takeFirstAnswer, firstQuestion, answered }) {
    this.template = template;
    this.openBox = openBox;
    this.answered = answered;
    // Until the engine asks it.
    this.firstQuestion = firstQuestion;
    this.made = 0;
    this.opened = 0;
    takeFirstAnswer((value) => answered(kAnswers[value]));
  }

  get open() {
    return this.opened > 0;
  }

  // Returns at once; the answer comes back through answered.
  show(text, caption, yesNo) {
    const asked = this.firstQuestion;
    if (asked && yesNo && text === asked.text && caption === asked.caption) {
      this.firstQuestion = null;
      return;
    }
    const box = this.template.content.firstElementChild.cloneNode(true);
    box.querySelector('.titlebar').textContent = caption;
    box.querySelector('.message').textContent = text.replaceAll('\r\n', '\n');
    document.body.append(box);
    ++this.opened;
    this.openBox(box, { name: `box-${this.made++}`, answers: yesNo ? ['yes', 'no'] : ['ok'] }, (value) => {
      --this.opened;
      this.answered(kAnswers[value]);
    });
  }
}
